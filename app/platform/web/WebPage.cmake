# The page: quillory.html, quillory.js, quillory.wasm and quillory.data (assets and the UI font, packed into
# the browser's file system), all in the build folder's app/.
file(GLOB web_main_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/*.cpp)
add_executable(quillory ${web_main_srcs})
target_link_libraries(quillory PRIVATE quillory_game quillory_backend)
quillory_warnings(quillory)

set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${font})
  message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core")
endif()
set(assets ${CMAKE_SOURCE_DIR}/assets)
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${assets}/*.json ${assets}/levels/*.png)
set_target_properties(quillory PROPERTIES SUFFIX ".js" LINK_DEPENDS
  "${packed_assets};${CMAKE_CURRENT_SOURCE_DIR}/platform/web/QuilloryPage.js")
target_link_options(quillory PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_quillory_query
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,addRunDependency,removeRunDependency,FS
  -lidbfs.js
  # SDL's audio resumes the page's audio context on the first touch and calls back through these.
  # (listed in a file: a "$" would not survive make)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/platform/web/LibraryFunctions.json
  --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/QuilloryPage.js
  # The art generators' sources and the contact sheet are not played.
  "--preload-file=${assets}@/assets"
  "--exclude-file=${assets}/generator"
  "--exclude-file=${assets}/uiart"
  "--exclude-file=${assets}/levels/contact_sheet.png"
  "--exclude-file=*.txt"
  "--exclude-file=*.md"
  "--preload-file=${font}@${font}")
add_custom_command(TARGET quillory POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/quillory.html
          $<TARGET_FILE_DIR:quillory>/quillory.html)
set(QUILLORY_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page goes")
set_target_properties(quillory PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLORY_PAGE_DIR})
