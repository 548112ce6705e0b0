# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# The version for the game, and what `cmake --install` puts under the prefix, in the GNU
# folders (GNUInstallDirs, so a packager moves any of them with -DCMAKE_INSTALL_<DIR>=...): the
# game in BINDIR, its art and sounds in DATADIR/sprout-academy, the desktop entry, the icons and
# the AppStream metainfo in their freedesktop places under DATADIR, the manual page in
# MANDIR/man6 and the README, the release notes and the licences in DOCDIR. Nothing else: no
# test tools, no libraries, no test data. The game finds its files from its own folder
# (../share/sprout-academy), so the installed tree can be moved as a whole.
include(GNUInstallDirs)
# The documents' folder is named after the game, not after the CMake project (sprout_academy),
# unless the packager chose one.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/sprout-academy)
endif()

# The version is the CMake project's (project(... VERSION ...)); the date is the release's.
set(SPROUT_RELEASE_DATE 2027-01-03)
set(SPROUT_APP_ID io.github.sproutacademy.SproutAcademy)

if(TARGET sprout-academy)
  target_compile_definitions(sprout-academy PRIVATE SPROUT_VERSION="${PROJECT_VERSION}")
  install(TARGETS sprout-academy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The art folder also holds the list of the figures the help pages print, which only the tests
# read (help_figures_test, tests/art): it stays out of the installed game.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/sounds
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sprout-academy
        PATTERN help_figures.txt EXCLUDE)

set(SPROUT_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${SPROUT_PACKAGING}/${SPROUT_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${SPROUT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${SPROUT_PACKAGING}/sprout-academy.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SPROUT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME sprout-academy.svg)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${SPROUT_PACKAGING}/icons/hicolor/${size}x${size}/apps/sprout-academy.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, with this version and release date.
configure_file(${SPROUT_PACKAGING}/sprout-academy.6 ${PROJECT_BINARY_DIR}/packaging/sprout-academy.6
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/sprout-academy.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The documents of the source tree: the README, the release notes and the licence texts.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/NEWS.md
              ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop entry and the metainfo pass their validators (tools of the [test] packages).
if(SPROUT_TESTS)
  find_program(SPROUT_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(SPROUT_APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME packaging.desktop_entry
           COMMAND ${SPROUT_DESKTOP_FILE_VALIDATE} ${SPROUT_PACKAGING}/sprout-academy.desktop)
  add_test(NAME packaging.metainfo
           COMMAND ${SPROUT_APPSTREAMCLI} validate --no-net --explain
                   ${PROJECT_BINARY_DIR}/packaging/${SPROUT_APP_ID}.metainfo.xml)
  # The version, the dates, the keywords and the addresses of the release agree everywhere.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME packaging.release
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/packaging/check_release.py
                   ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/packaging/${SPROUT_APP_ID}.metainfo.xml)
  set_tests_properties(packaging.desktop_entry packaging.metainfo packaging.release
                       PROPERTIES LABELS unit)
endif()
