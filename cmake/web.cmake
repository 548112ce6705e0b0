# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# The game in a web browser, built by Debian's emscripten (emcmake cmake): the core sources that
# the desktop builds (state, simulation, persistence, audio, screens, app, runtime) with the
# browser platform of src/platform/web/, and the page in SPROUT_WEB_OUT: index.html, the
# script, the .js and .wasm, the art, the sounds, the font and the licence notices of it all;
# sprout_web_dist packs that page into the release's zip.
add_compile_options(-Wall -Wextra -fexceptions)
if(SPROUT_WERROR)
  add_compile_options(-Werror)
endif()

file(GLOB_RECURSE SPROUT_WEB_CORE CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
     src/state/*.cpp src/simulation/*.cpp src/persistence/*.cpp src/audio/*.cpp
     src/screens/*.cpp src/app/*.cpp src/runtime/*.cpp)
file(GLOB SPROUT_WEB_PLATFORM CONFIGURE_DEPENDS src/platform/web/*.cpp)
# The page's folder, kept apart from the build's own files so that it can go to a host as it is.
set(SPROUT_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the built page goes")
add_executable(sprout-academy src/web_main.cpp ${SPROUT_WEB_CORE} ${SPROUT_WEB_PLATFORM})
set_target_properties(sprout-academy PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SPROUT_WEB_OUT})
target_include_directories(sprout-academy PRIVATE src)
set(SPROUT_WEB_PAGE ${CMAKE_SOURCE_DIR}/src/platform/web/page)
# The .art texts are read through the file system, so they go into emscripten's, preloaded from
# the page's .data (packed by tools/web/pack_preload.py, the same from the same texts); the
# pictures and sounds the page fetches itself.
file(GLOB SPROUT_ART_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.art)
set(SPROUT_WEB_PRELOAD "")
foreach(art ${SPROUT_ART_TEXTS})
  get_filename_component(name ${art} NAME)
  list(APPEND SPROUT_WEB_PRELOAD "${art}@/assets/art/${name}")
endforeach()
set(SPROUT_PRELOAD_JS ${CMAKE_BINARY_DIR}/preload.js)
# Debian's own python3 runs the tools of the page (the one on PATH may be another): emscripten's
# packer, Debian's fonttools, and the same zlib for the release's zip.
set(SPROUT_SYSTEM_PYTHON /usr/bin/python3)
add_custom_command(OUTPUT ${SPROUT_PRELOAD_JS} ${SPROUT_WEB_OUT}/sprout-academy.data
  COMMAND ${SPROUT_SYSTEM_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/web/pack_preload.py
          ${EMSCRIPTEN_ROOT_PATH} ${SPROUT_WEB_OUT} sprout-academy.data ${SPROUT_PRELOAD_JS}
          ${SPROUT_WEB_PRELOAD}
  DEPENDS ${SPROUT_ART_TEXTS} ${CMAKE_SOURCE_DIR}/tools/web/pack_preload.py
  COMMENT "Packing the art's texts into sprout-academy.data")
add_custom_target(sprout_web_preload DEPENDS ${SPROUT_PRELOAD_JS})
add_dependencies(sprout-academy sprout_web_preload)
target_link_options(sprout-academy PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sFORCE_FILESYSTEM=1
  "SHELL:--js-library ${SPROUT_WEB_PAGE}/sprout_library.js"
  "SHELL:--pre-js ${SPROUT_PRELOAD_JS}")
set_target_properties(sprout-academy PROPERTIES LINK_DEPENDS
                      "${SPROUT_WEB_PAGE}/sprout_library.js;${SPROUT_PRELOAD_JS}")

# The page and what it fetches, beside the program: the pictures packed in one file, the sounds,
# the font (Debian's DejaVu Sans).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SPROUT_FONT_DIR /usr/share/fonts/truetype/dejavu)
# The font is cut to the characters the game shows by Debian's fonttools.
add_custom_target(sprout_web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SPROUT_WEB_PAGE}/index.html
          ${SPROUT_WEB_PAGE}/sprout.js ${SPROUT_WEB_PAGE}/manifest.webmanifest ${SPROUT_WEB_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${SPROUT_WEB_PAGE}/icons ${SPROUT_WEB_OUT}/icons
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/web/pack_art.py
          ${CMAKE_SOURCE_DIR}/assets/art ${SPROUT_WEB_OUT}/art.pack
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/sounds
          ${SPROUT_WEB_OUT}/sounds
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SPROUT_WEB_OUT}/fonts
  COMMAND ${SPROUT_SYSTEM_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/web/subset_font.py
          ${CMAKE_SOURCE_DIR}/assets/art ${SPROUT_FONT_DIR}/DejaVuSans.ttf
          ${SPROUT_WEB_OUT}/fonts/DejaVuSans.ttf
  COMMAND ${SPROUT_SYSTEM_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/web/subset_font.py
          ${CMAKE_SOURCE_DIR}/assets/art ${SPROUT_FONT_DIR}/DejaVuSans-Bold.ttf
          ${SPROUT_WEB_OUT}/fonts/DejaVuSans-Bold.ttf
  # The licence notices of all of it, in licences/ (which the service worker leaves out).
  COMMAND ${SPROUT_SYSTEM_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/web/gather_licences.py
          ${CMAKE_SOURCE_DIR} ${SPROUT_WEB_OUT}
  COMMENT "Copying the page, the art, the sounds, the font and the licences beside the program")

# Last, once every file of the page is in place: the service worker that keeps them all.
add_custom_target(sprout_web_offline ALL
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/web/make_service_worker.py
          ${SPROUT_WEB_OUT} ${SPROUT_WEB_PAGE}/service-worker.js.in
  COMMENT "Writing the service worker for every file of the page")
add_dependencies(sprout_web_offline sprout-academy sprout_web_page)

# The release's zip of the page and its checksum (make web-dist), not part of the page's build.
# Debian's python3 packs it, so that the same page gives the same bytes on every machine with
# the same Debian (the deflate output is zlib's).
set(SPROUT_WEB_DIST ${CMAKE_BINARY_DIR}/dist CACHE PATH "Where the page's zip and checksum go")
add_custom_target(sprout_web_dist
  COMMAND ${SPROUT_SYSTEM_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/web/make_dist.py ${SPROUT_WEB_OUT}
          ${SPROUT_WEB_DIST} ${PROJECT_VERSION} ${CMAKE_SOURCE_DIR}
  COMMENT "Packing the page into sprout-academy-web-${PROJECT_VERSION}.zip")
add_dependencies(sprout_web_dist sprout_web_offline)
