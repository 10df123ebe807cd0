# The WebAssembly build (emscripten): C++ exceptions caught the portable way, GoogleTest built from
# Debian's sources (there is no prebuilt one for this target), and the programs of the build that
# run under node (roulette-script, the picture drawer, the unit tests) given the real file system
# and their exit status.

# Emscripten's JavaScript optimiser runs at link time and loads acorn from Debian's node modules.
set(QUORVA_NODE_MODULES /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${QUORVA_NODE_MODULES})

# Native wasm exceptions crash this binaryen together with Asyncify; the JavaScript ones do not.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Node runs the .js of a program with: node build-web/NAME.js ARGS.
set(QUORVA_NODE_EMULATOR node)

function(quorva_wasm_googletest)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # GoogleTest's own sources are not held to the project's warning flags.
  foreach(target gtest gtest_main gmock gmock_main)
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS -fexceptions)
  endforeach()
  # GoogleTest's own CMake file names them GTest::gtest_main and GTest::gmock, as find_package does.
endfunction()

# A program that runs under node: the real file system (NODERAWFS), the exit status of main,
# memory that grows, and node's fetch kept out of emscripten's way.
function(quorva_wasm_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                      "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/cmake/node_prelude.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/node_prelude.js)
endfunction()

# Every executable defined so far runs under node; called at the end of the top CMakeLists.txt,
# before the page's folder is added.
function(quorva_wasm_node_programs)
  set(directories ${CMAKE_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        quorva_wasm_node_program(${target})
      endif()
    endforeach()
  endwhile()
endfunction()

# Unit tests that need what a wasm program under node does not have: a second thread (this build
# has no threads) or another process. They run in the native builds.
set(QUORVA_WASM_SKIPPED_TESTS
    ToneQueue.HandsEveryEntryOverInOrderToASecondThread
    ToneQueue.DiscardsRaceNoEntryPushedAfterThem
    ToneQueue.SynthSpeakerPlaysAFullQueueFromAnAudioThreadAsRenderedOffline
    SynthSpeaker.SleepsWhileIdleWithItsClockRunningAndWakesForTheNextEntry
    SynthSpeaker.StopSleepingEndsASleepAndEveryLaterOne
    StartUpFailures.ScriptHostReportsTheMessageOnStderrWithStatusOne)
list(JOIN QUORVA_WASM_SKIPPED_TESTS "\n  " skipped)
file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
     "# Written by cmake/wasm.cmake.\nset(CTEST_CUSTOM_TESTS_IGNORE\n  ${skipped})\n")
