# libFuzzer targets (clang only): every fuzz/*_fuzzer.cpp becomes a fuzzer of its own name. The
# game's libraries get the fuzzer's coverage instrumentation so that the fuzzers can steer by it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUORVA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

foreach(library quorva_platform quorva_logic quorva_host_kit quorva_headless quorva_terminal
                quorva_roulette_options)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()
# Comparison tracing in the per-pixel loops of the screen costs most of a whole game's time and
# guides no mutation there; edge coverage stays.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/screen_services.cpp
                            PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)

file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/fuzz/*_fuzzer.cpp")
foreach(src ${FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  # Every target may reach the script host, the terminal's pure parts and the command lines.
  target_link_libraries(${name} PRIVATE quorva_headless quorva_terminal quorva_roulette_options)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(${name} PRIVATE QUORVA_PICTURE_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(${name} pictures)
  list(APPEND QUORVA_FUZZERS ${name})
endforeach()
add_custom_target(fuzzers DEPENDS ${QUORVA_FUZZERS})
