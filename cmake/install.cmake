# Installation and the Debian package: the window game behind a `roulette` launcher, its picture
# files, a menu entry with icons drawn from the wheel picture, AppStream metainfo, the licence,
# the changelog and the manual page.
#
# Two layouts from one set of rules. `cmake --install` puts the launcher in PREFIX/bin, where a
# user's PATH looks; the Debian package puts it in /usr/games, where Debian keeps games; all else
# lies in the same places. The package is made of its own install components (`game` and
# `debian`), so CPack writes install_manifest_<component>.txt and never the install_manifest.txt
# of a user's own install, the list scripts/uninstall removes.

if(NOT TARGET roulette)
  return()
endif()

include(GNUInstallDirs)

set(QUORVA_PACKAGE_NAME quorva-roulette)
# A role address of the project; the reserved .invalid domain stands until the owner names one.
set(QUORVA_MAINTAINER "Quorva Roulette Maintainers <maintainers@quorva-roulette.invalid>")
set(QUORVA_APPSTREAM_ID invalid.quorva_roulette.roulette)
set(QUORVA_SCREENSHOT_URL https://quorva-roulette.invalid/screenshots/table.png)
set(QUORVA_RELEASE_DATE 2026-12-24)
# SDL names the window's class after the executable; docks match the window to its menu entry by
# it.
set(QUORVA_WM_CLASS roulette)
set(QUORVA_ICON_SIZES_PX 16 22 24 32 48 64 128 256)

set(QUORVA_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${QUORVA_PACKAGE_NAME})
set(QUORVA_PICTURE_DIR ${CMAKE_INSTALL_DATADIR}/games/${QUORVA_PACKAGE_NAME})
set(QUORVA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${QUORVA_PACKAGE_NAME})
set(QUORVA_DESKTOP_ID ${QUORVA_PACKAGE_NAME}.desktop)
set(QUORVA_METAINFO ${CMAKE_BINARY_DIR}/${QUORVA_APPSTREAM_ID}.metainfo.xml)
set(QUORVA_COPYRIGHT ${CMAKE_BINARY_DIR}/doc/copyright)
set(QUORVA_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
set(QUORVA_MANUAL ${CMAKE_BINARY_DIR}/roulette.6.gz)

# The icons are the wheel at rest, as the table shows it, in the sizes desktops look for.
set(QUORVA_ICONS)
foreach(size_px ${QUORVA_ICON_SIZES_PX})
  set(icon_dir ${CMAKE_BINARY_DIR}/icons/${size_px}x${size_px})
  set(icon ${icon_dir}/${QUORVA_PACKAGE_NAME}.png)
  # Made here: only some generators make an output's folder themselves.
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND make-icon ${CMAKE_BINARY_DIR}/wheel1.GRH ${icon} ${size_px}
    DEPENDS make-icon ${CMAKE_BINARY_DIR}/wheel1.GRH
    COMMENT "Drawing the ${size_px} px desktop icon from the wheel picture")
  list(APPEND QUORVA_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_px}x${size_px}/apps
          COMPONENT game)
endforeach()
add_custom_target(icon ALL DEPENDS ${QUORVA_ICONS})
add_dependencies(icon pictures)
if(QUORVA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(icon_tests ${CMAKE_SOURCE_DIR}/tools/icon/icon_image_test.cpp)
  target_link_libraries(icon_tests PRIVATE quorva_icon GTest::gtest_main)
  gtest_discover_tests(icon_tests DISCOVERY_TIMEOUT 60)
endif()

# The manual page and the changelog are installed compressed, without a time stamp, as Debian
# wants them.
add_custom_command(
  OUTPUT ${QUORVA_MANUAL}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/roulette.6 ${CMAKE_BINARY_DIR}
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/roulette.6
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/roulette.6
  COMMENT "Compressing the manual page")
add_custom_command(
  OUTPUT ${QUORVA_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog
          ${CMAKE_BINARY_DIR}/doc/changelog
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/doc/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(manual ALL DEPENDS ${QUORVA_MANUAL} ${QUORVA_CHANGELOG})

# The changelog's newest entry is the version being built: the package is named after both.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE
                                                              ${CMAKE_SOURCE_DIR}/packaging/changelog)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog QUORVA_CHANGELOG_HEAD LIMIT_COUNT 1)
string(FIND "${QUORVA_CHANGELOG_HEAD}" "${QUORVA_PACKAGE_NAME} (${PROJECT_VERSION}) " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "packaging/changelog: the newest entry is not ${PROJECT_VERSION}: "
                      "${QUORVA_CHANGELOG_HEAD}")
endif()

# The machine-readable copyright file carries the LICENSE text itself: the permission and the
# disclaimer (the Files paragraph gives the copyright line), a blank line written " .".
file(READ ${CMAKE_SOURCE_DIR}/LICENSE QUORVA_LICENSE_TEXT)
string(FIND "${QUORVA_LICENSE_TEXT}" "Permission is hereby granted" at)
string(SUBSTRING "${QUORVA_LICENSE_TEXT}" ${at} -1 QUORVA_LICENSE_TEXT)
string(STRIP "${QUORVA_LICENSE_TEXT}" QUORVA_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" QUORVA_LICENSE_TEXT "${QUORVA_LICENSE_TEXT}")
string(REPLACE "\n" "\n " QUORVA_LICENSE_TEXT " ${QUORVA_LICENSE_TEXT}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${QUORVA_COPYRIGHT} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quorva-roulette.metainfo.xml.in ${QUORVA_METAINFO}
               @ONLY)

install(TARGETS roulette RUNTIME DESTINATION ${QUORVA_GAME_DIR} COMPONENT game)
install(FILES ${QUORVA_PICTURES} DESTINATION ${QUORVA_PICTURE_DIR} COMPONENT game)
install(FILES ${QUORVA_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${QUORVA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${QUORVA_COPYRIGHT} ${QUORVA_CHANGELOG} DESTINATION ${QUORVA_DOC_DIR} COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/docs/table.png DESTINATION ${QUORVA_DOC_DIR} COMPONENT game)

# The launcher finds the game and its pictures relative to its own place. The menu entry names
# the launcher by its full installed path, so the menu finds it under any prefix; the prefix is
# known only when installing (a package installs under /usr whatever the build was configured
# with). One launcher and one menu entry for each layout; extra arguments go to install().
function(quorva_install_launcher component launcher_dir)
  file(RELATIVE_PATH LAUNCHER_TO_PREFIX /prefix/${launcher_dir} /prefix)
  set(PICTURE_DIR ${QUORVA_PICTURE_DIR})
  set(GAME_DIR ${QUORVA_GAME_DIR})
  set(out ${CMAKE_BINARY_DIR}/launcher/${component})
  configure_file(${CMAKE_SOURCE_DIR}/packaging/roulette.in ${out}/roulette @ONLY)
  install(PROGRAMS ${out}/roulette DESTINATION ${launcher_dir} COMPONENT ${component} ${ARGN})
  install(CODE "
    set(LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${launcher_dir}/roulette\")
    set(ICON_NAME ${QUORVA_PACKAGE_NAME})
    set(WM_CLASS ${QUORVA_WM_CLASS})
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/quorva-roulette.desktop.in\"
                   \"${out}/${QUORVA_DESKTOP_ID}\" @ONLY)
  " COMPONENT ${component} ${ARGN})
  install(FILES ${out}/${QUORVA_DESKTOP_ID} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT ${component} ${ARGN})
endfunction()
quorva_install_launcher(launcher ${CMAKE_INSTALL_BINDIR})
quorva_install_launcher(debian games EXCLUDE_FROM_ALL)

# The Debian package, from the same rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorva Roulette developers")
set(CPACK_PACKAGE_CONTACT ${QUORVA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard roulette game on a four-colour table")
# CPack puts the summary on the Description line and this text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Bet in whole dollars on single numbers, 0, 00 and the ten outside bets,\n\
watch the wheel spin on a 320 x 200 four-colour table, hear square-wave\n\
tunes, let winning bets ride, and play until you quit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
