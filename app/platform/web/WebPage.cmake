# The page, in QUILLORY_PAGE_DIR: quillory.html, its program (.js, .wasm) and data (the played assets, PNGs
# optimised losslessly, and the UI font, read into the browser's file system by the page) under content-hashed
# names, the icons, the web app manifest and the service worker that keeps them for offline visits.
file(GLOB web_main_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/loop/web/*.cpp)
add_executable(quillory ${web_main_srcs})
target_link_libraries(quillory PRIVATE quillory_harness quillory_game quillory_backend)
quillory_warnings(quillory)

set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${font})
  message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core")
endif()
find_program(QUILLORY_NODE node NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(QUILLORY_OPTIPNG optipng NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUILLORY_OPTIPNG)
  message(FATAL_ERROR "optipng is missing: install optipng (the page's PNGs are optimised with it)")
endif()

# The played assets, staged with their PNGs optimised (app/platform/web/StageAssets.mjs).
set(assets ${CMAKE_SOURCE_DIR}/assets)
set(staged ${CMAKE_CURRENT_BINARY_DIR}/page-assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${assets}/*)
add_custom_command(OUTPUT ${staged}.stamp
  COMMAND ${QUILLORY_NODE} ${CMAKE_SOURCE_DIR}/app/platform/web/StageAssets.mjs ${assets} ${staged}
          ${CMAKE_BINARY_DIR}/png-cache ${staged}-fetched
  COMMAND ${CMAKE_COMMAND} -E touch ${staged}.stamp
  DEPENDS ${asset_files} ${CMAKE_SOURCE_DIR}/app/platform/web/StageAssets.mjs ${CMAKE_SOURCE_DIR}/app/platform/web/PngPixels.mjs
  COMMENT "Staging the page's assets")
add_custom_target(quillory_page_assets DEPENDS ${staged}.stamp)
add_dependencies(quillory quillory_page_assets)

set_target_properties(quillory PROPERTIES SUFFIX ".js" LINK_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/platform/web/QuilloryPage.js")
target_link_options(quillory PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_quillory_query
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,addRunDependency,removeRunDependency,FS
  -lidbfs.js
  # SDL's audio resumes the page's audio context on the first touch and calls back through these.
  # (listed in a file: a "$" would not survive make)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/platform/web/LibraryFunctions.json
  --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/QuilloryPage.js)

# Linked beside the build, packed into the page folder under content-hashed names.
set(QUILLORY_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page goes")
set_target_properties(quillory PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/linked)
set(web ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
file(GLOB icon_files CONFIGURE_DEPENDS ${assets}/icons/*.png)
add_custom_command(OUTPUT ${QUILLORY_PAGE_DIR}/page-files.json
  COMMAND ${QUILLORY_NODE} ${web}/PackPage.mjs $<TARGET_FILE_DIR:quillory> ${QUILLORY_PAGE_DIR} ${web} ${assets}/icons
          ${staged} ${font} ${staged}-fetched
  DEPENDS quillory ${staged}.stamp ${font} ${web}/PackPage.mjs ${web}/DataPackage.mjs ${web}/quillory.html
          ${web}/ServiceWorker.js ${icon_files}
  COMMENT "Packing the page into ${QUILLORY_PAGE_DIR}")
add_custom_target(quillory_page ALL DEPENDS ${QUILLORY_PAGE_DIR}/page-files.json)
include(${CMAKE_SOURCE_DIR}/tests/web/bare/BarePage.cmake)
