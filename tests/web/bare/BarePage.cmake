# The bare SDL2 + WebGL 2 page the browser test compares the game's first frame with, in QUILLORY_BARE_DIR.
set(QUILLORY_BARE_DIR ${CMAKE_BINARY_DIR}/bare-page CACHE PATH "Where the bare comparison page goes")
add_executable(quillory_bare ${CMAKE_CURRENT_LIST_DIR}/BarePage.cpp)
target_link_libraries(quillory_bare PRIVATE quillory_web_sdl)
quillory_warnings(quillory_bare)
set_target_properties(quillory_bare PROPERTIES OUTPUT_NAME bare SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${QUILLORY_BARE_DIR})
target_link_options(quillory_bare PRIVATE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web)
add_custom_command(TARGET quillory_bare POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/bare.html ${QUILLORY_BARE_DIR}/bare.html)
