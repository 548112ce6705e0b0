# The version for the game, and what `cmake --install` puts under the prefix: the game in bin/,
# its art and sounds in share/sprout-academy/, and the desktop entry, the icons and the AppStream
# metainfo in their freedesktop places under share/. Nothing else: no test tools, no libraries.
# The game finds its files from its own folder (../share/sprout-academy), so the installed tree
# can be moved as a whole.

# The version is the CMake project's (project(... VERSION ...)); the date is the release's.
set(SPROUT_RELEASE_DATE 2027-01-03)
set(SPROUT_APP_ID io.github.sproutacademy.SproutAcademy)

if(TARGET sprout-academy)
  target_compile_definitions(sprout-academy PRIVATE SPROUT_VERSION="${PROJECT_VERSION}")
  install(TARGETS sprout-academy RUNTIME DESTINATION bin)
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/sounds
        DESTINATION share/sprout-academy)

set(SPROUT_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${SPROUT_PACKAGING}/${SPROUT_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${SPROUT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${SPROUT_PACKAGING}/sprout-academy.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SPROUT_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME sprout-academy.svg)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${SPROUT_PACKAGING}/icons/hicolor/${size}x${size}/apps/sprout-academy.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The desktop entry and the metainfo pass their validators (tools of the [test] packages).
if(SPROUT_TESTS)
  find_program(SPROUT_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(SPROUT_APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME packaging.desktop_entry
           COMMAND ${SPROUT_DESKTOP_FILE_VALIDATE} ${SPROUT_PACKAGING}/sprout-academy.desktop)
  add_test(NAME packaging.metainfo
           COMMAND ${SPROUT_APPSTREAMCLI} validate --no-net --explain
                   ${PROJECT_BINARY_DIR}/packaging/${SPROUT_APP_ID}.metainfo.xml)
  set_tests_properties(packaging.desktop_entry packaging.metainfo PROPERTIES LABELS unit)
endif()

