# Installation and the Debian package: the window game behind a `roulette` launcher on the PATH,
# its picture files, a desktop entry with an icon drawn from the wheel picture, and the manual
# page.

if(NOT TARGET roulette)
  return()
endif()

include(GNUInstallDirs)

set(QUORVA_PACKAGE_NAME quorva-roulette)
set(QUORVA_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${QUORVA_PACKAGE_NAME})
set(QUORVA_PICTURE_DIR ${CMAKE_INSTALL_DATADIR}/${QUORVA_PACKAGE_NAME})
set(QUORVA_ICON_SIZE_PX 128)
set(QUORVA_ICON_DIR
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${QUORVA_ICON_SIZE_PX}x${QUORVA_ICON_SIZE_PX}/apps)
set(QUORVA_ICON ${CMAKE_BINARY_DIR}/${QUORVA_PACKAGE_NAME}.png)
set(QUORVA_MANUAL ${CMAKE_BINARY_DIR}/roulette.6.gz)
set(QUORVA_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/${QUORVA_PACKAGE_NAME}.desktop)

# The icon is the wheel at rest, as the table shows it.
add_library(quorva_icon STATIC ${CMAKE_SOURCE_DIR}/tools/icon/icon_image.cpp)
target_link_libraries(quorva_icon PUBLIC quorva_platform)
add_executable(make-icon ${CMAKE_SOURCE_DIR}/tools/icon/main.cpp)
target_link_libraries(make-icon PRIVATE quorva_icon PNG::PNG)
add_custom_command(
  OUTPUT ${QUORVA_ICON}
  COMMAND make-icon ${CMAKE_BINARY_DIR}/wheel1.GRH ${QUORVA_ICON} ${QUORVA_ICON_SIZE_PX}
  DEPENDS make-icon ${CMAKE_BINARY_DIR}/wheel1.GRH
  COMMENT "Drawing the desktop icon from the wheel picture")
add_custom_target(icon ALL DEPENDS ${QUORVA_ICON})
add_dependencies(icon pictures)
if(QUORVA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(icon_tests ${CMAKE_SOURCE_DIR}/tools/icon/icon_image_test.cpp)
  target_link_libraries(icon_tests PRIVATE quorva_icon GTest::gtest_main)
  gtest_discover_tests(icon_tests DISCOVERY_TIMEOUT 60)
endif()

# Manual pages are installed compressed, without a time stamp, as Debian wants them.
add_custom_command(
  OUTPUT ${QUORVA_MANUAL}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/roulette.6 ${CMAKE_BINARY_DIR}
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/roulette.6
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/roulette.6
  COMMENT "Compressing the manual page")
add_custom_target(manual ALL DEPENDS ${QUORVA_MANUAL})

# The launcher finds the game and its pictures relative to its own place.
file(RELATIVE_PATH QUORVA_LAUNCHER_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
set(LAUNCHER_TO_PREFIX ${QUORVA_LAUNCHER_TO_PREFIX})
set(PICTURE_DIR ${QUORVA_PICTURE_DIR})
set(GAME_DIR ${QUORVA_GAME_DIR})
configure_file(${CMAKE_SOURCE_DIR}/packaging/roulette.in ${CMAKE_BINARY_DIR}/launcher/roulette
               @ONLY)

install(TARGETS roulette RUNTIME DESTINATION ${QUORVA_GAME_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/roulette DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUORVA_PICTURES} DESTINATION ${QUORVA_PICTURE_DIR})
install(FILES ${QUORVA_ICON} DESTINATION ${QUORVA_ICON_DIR})
install(FILES ${QUORVA_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The desktop entry names the launcher and the icon by their full installed paths, so the menu
# finds them under any prefix; the prefix is known only when installing (a package installs
# under /usr whatever the build was configured with).
install(CODE "
  set(LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/roulette\")
  set(ICON \"\${CMAKE_INSTALL_PREFIX}/${QUORVA_ICON_DIR}/${QUORVA_PACKAGE_NAME}.png\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/quorva-roulette.desktop.in\"
                 \"${QUORVA_DESKTOP_ENTRY}\" @ONLY)
")
install(FILES ${QUORVA_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The Debian package, from the same rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorva Roulette developers")
set(CPACK_PACKAGE_CONTACT "Quorva Roulette developers <roulette@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard roulette game on a four-colour table")
# CPack puts the summary on the Description line and this text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Bet in whole dollars on single numbers, 0, 00 and the ten outside bets,\n\
watch the wheel spin on a 320 x 200 four-colour table, hear square-wave\n\
tunes, let winning bets ride, and play until you quit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
