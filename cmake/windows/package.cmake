# The Windows release: the program icon drawn from the wheel picture, and the zip a player
# unpacks and plays from: both programs, the picture files, a README for Windows players, the
# licence and the notices of what is linked into the programs.
set(QUORVA_PACKAGE_NAME quorva-roulette)

# The icon in the sizes Windows picks from for the title bar, the task bar, Explorer and the
# Start menu at every scale.
set(QUORVA_WINDOWS_ICON_SIZES_PX 16 20 24 32 40 48 64 256)
add_library(quorva_ico STATIC ${CMAKE_SOURCE_DIR}/tools/icon/ico_file.cpp)
target_link_libraries(quorva_ico PUBLIC quorva_icon)
add_executable(make-ico ${CMAKE_SOURCE_DIR}/tools/icon/ico_main.cpp)
target_link_libraries(make-ico PRIVATE quorva_ico)
add_custom_command(
  OUTPUT ${QUORVA_WINDOW_ICON}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:make-ico> ${CMAKE_BINARY_DIR}/wheel1.GRH
          ${QUORVA_WINDOW_ICON} ${QUORVA_WINDOWS_ICON_SIZES_PX}
  DEPENDS make-ico ${CMAKE_BINARY_DIR}/wheel1.GRH
  COMMENT "Drawing the program icon from the wheel picture")
add_custom_target(windows-icon DEPENDS ${QUORVA_WINDOW_ICON})
add_dependencies(windows-icon pictures)
add_dependencies(roulette windows-icon)
set_source_files_properties(${QUORVA_WINDOW_RESOURCES} DIRECTORY ${CMAKE_SOURCE_DIR}/src/platform/sdl
                            PROPERTIES OBJECT_DEPENDS ${QUORVA_WINDOW_ICON})
if(QUORVA_BUILD_TESTS)
  add_executable(icon_tests ${CMAKE_SOURCE_DIR}/tools/icon/icon_image_test.cpp
                            ${CMAKE_SOURCE_DIR}/tools/icon/ico_file_test.cpp)
  target_link_libraries(icon_tests PRIVATE quorva_ico GTest::gtest_main)
  gtest_discover_tests(icon_tests DISCOVERY_TIMEOUT 60)
endif()

# The licence notices of what the programs link: SDL2 (zlib licence) from Debian's source package
# it was built from, the GCC runtime (with its runtime library exception) and the MinGW-w64
# runtime and winpthreads from Debian's copyright files of the toolchain.
file(GLOB QUORVA_SDL2_COPYRIGHT ${QUORVA_WINDOWS_DEPS}/sdl2/source-*/debian/copyright)
set(QUORVA_NOTICES
    "SDL2.txt|${QUORVA_SDL2_COPYRIGHT}"
    "GCC-runtime.txt|/usr/share/doc/gcc-mingw-w64-base/copyright"
    "MinGW-w64-runtime-and-winpthreads.txt|/usr/share/doc/mingw-w64-common/copyright")

set(QUORVA_ZIP_NAME ${QUORVA_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(QUORVA_ZIP_STAGE ${CMAKE_BINARY_DIR}/zip/${QUORVA_ZIP_NAME})
set(QUORVA_ZIP ${CMAKE_BINARY_DIR}/${QUORVA_ZIP_NAME}.zip)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${CMAKE_BINARY_DIR}/windows/README.txt
               @ONLY NEWLINE_STYLE CRLF)
set(copy_notices)
set(notice_files)
foreach(notice ${QUORVA_NOTICES})
  string(REPLACE "|" ";" notice "${notice}")
  list(GET notice 0 name)
  list(GET notice 1 from)
  list(APPEND copy_notices COMMAND ${CMAKE_COMMAND} -E copy ${from}
       ${QUORVA_ZIP_STAGE}/licences/${name})
  list(APPEND notice_files ${from})
endforeach()
# The zip's own entries in a fixed order with the stage's times, from a clean stage.
add_custom_command(
  OUTPUT ${QUORVA_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUORVA_ZIP_STAGE} ${QUORVA_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVA_ZIP_STAGE}/licences
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:roulette> $<TARGET_FILE:roulette-script>
          ${QUORVA_PICTURES} ${CMAKE_BINARY_DIR}/windows/README.txt ${QUORVA_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/LICENSE ${QUORVA_ZIP_STAGE}/LICENSE.txt
  ${copy_notices}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip ${CMAKE_COMMAND} -E tar cf ${QUORVA_ZIP}
          --format=zip ${QUORVA_ZIP_NAME}
  DEPENDS roulette roulette-script ${QUORVA_PICTURES} ${CMAKE_BINARY_DIR}/windows/README.txt
          ${CMAKE_SOURCE_DIR}/LICENSE ${notice_files}
  COMMENT "Packing ${QUORVA_ZIP_NAME}.zip")
add_custom_target(windows-zip ALL DEPENDS ${QUORVA_ZIP})
