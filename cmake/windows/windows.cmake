# The Windows build (MinGW-w64 from Debian, tested under wine): programs linked statically so that
# they need only Windows' own DLLs, SDL2 and GoogleTest built from Debian's source packages, and
# every program of the build (the picture drawer, the icon writer, the unit tests, roulette-script)
# run under wine through one wrapper.

# The C and C++ runtimes and winpthreads linked in: nothing to ship beside the programs.
add_link_options(-static -static-libgcc -static-libstdc++)
# The release carries no symbols: they would more than double the download.
add_link_options($<$<CONFIG:Release>:-s>)

# One wine prefix for the build, inside it; its server stays a minute after its last program, so
# that a run of tests starts it once.
set(QUORVA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(QUORVA_WINESERVER_LINGER_S 60)
configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(QUORVA_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVA_WINE_RUN})

# SDL2 from Debian's source package, built once into the build tree by its own CMake.
set(QUORVA_WINDOWS_DEPS ${CMAKE_BINARY_DIR}/deps)
execute_process(
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/build-windows-sdl2 ${QUORVA_WINDOWS_DEPS}/sdl2
          ${QUORVA_WINDOWS_DEPS}/prefix
  RESULT_VARIABLE sdl2_built)
if(NOT sdl2_built EQUAL 0)
  message(FATAL_ERROR "SDL2 for Windows could not be built (scripts/build-windows-sdl2)")
endif()
# A root of its own: the toolchain looks for libraries under its roots only.
list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVA_WINDOWS_DEPS}/prefix)

# GoogleTest from the source that Debian's libgtest-dev ships, built with this toolchain.
function(quorva_windows_googletest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  # SYSTEM: its headers, as the tests include them, are not held to the project's warnings either.
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest's own sources are not held to the project's warning flags.
  foreach(target gtest gtest_main gmock gmock_main)
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS -Wno-error)
  endforeach()
endfunction()

# Tests left out of this build, each for what it needs that Windows or this build lacks:
# - opening_screens_test.cpp reads the screens' PNG files with libpng, which Debian has no
#   MinGW-w64 build of (the golden scenarios compare the same PNG files by their hashes);
# - script_cli_test.cpp and script_example_test.cpp run roulette-script through a POSIX shell's
#   pipes (popen of shell lines, HACKING's example among them); the golden scenarios run it under
#   wine instead;
# - script_files_test.cpp writes into a full disk (a private mount), /dev/full and named pipes,
#   none of which Windows has;
# - fuzz_regressions_test.cpp replays the fuzz seeds through the terminal host's parts, which
#   this build leaves out (the fuzzers themselves are built with clang on Linux).
set(QUORVA_LEFT_OUT_TESTS
    "/(opening_screens|script_cli|script_example|script_files|fuzz_regressions)_test\\.cpp$")

# Each program's resources: a manifest (UTF-8 as the code page, so that narrow file names and the
# command line keep every character; the window game DPI-aware, so that Windows does not blur a
# stretched picture at 150 %), a version record, and the window game's icon. Made here, before
# the programs' folders; the icon itself is drawn at build time (cmake/windows/package.cmake).
set(QUORVA_WINDOW_ICON ${CMAKE_BINARY_DIR}/windows/roulette.ico)
function(quorva_windows_resources out name description icon)
  set(QUORVA_MANIFEST_NAME ${name})
  set(QUORVA_MANIFEST_ABOUT "${name}.exe: ${description}")
  set(QUORVA_RC_DESCRIPTION "${description}")
  set(QUORVA_MANIFEST_FILE ${CMAKE_BINARY_DIR}/windows/${name}.manifest)
  set(QUORVA_RC_ICON_LINE "")
  set(QUORVA_RC_ICON_ABOUT "")
  if(icon)
    # The first icon resource is the one Explorer and the task bar show.
    set(QUORVA_RC_ICON_LINE "1 ICON \"${icon}\"")
    set(QUORVA_RC_ICON_ABOUT ", the icon")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/roulette.manifest.in ${QUORVA_MANIFEST_FILE}
                 @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/program.rc.in
                 ${CMAKE_BINARY_DIR}/windows/${name}.rc @ONLY)
  set(${out} ${CMAKE_BINARY_DIR}/windows/${name}.rc PARENT_SCOPE)
endfunction()
enable_language(RC)
quorva_windows_resources(QUORVA_WINDOW_RESOURCES roulette "Quorva Roulette" ${QUORVA_WINDOW_ICON})
quorva_windows_resources(QUORVA_CONSOLE_RESOURCES roulette-script
                         "Quorva Roulette played from a keys file" "")
