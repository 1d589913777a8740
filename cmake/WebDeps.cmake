# What the web build links, in place of the desktop's find_package calls. SDL2, SDL2_ttf, SDL2_mixer,
# FreeType, libpng and zlib were built for the browser into QUILLORY_WEB_PREFIX by scripts/web.sh; GLM, nlohmann-json and stb are header-only
# and come from the host's Debian packages, reached through a folder of links so that no other host header
# (the C library's, say) can shadow the browser's.
set(QUILLORY_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the web builds of the libraries")
if(NOT EXISTS "${QUILLORY_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web build of SDL2 in QUILLORY_WEB_PREFIX='${QUILLORY_WEB_PREFIX}': run scripts/web.sh")
endif()

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir glm nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install libglm-dev, nlohmann-json3-dev and libstb-dev")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

add_library(quillory_web_sdl INTERFACE)
target_include_directories(quillory_web_sdl SYSTEM INTERFACE ${QUILLORY_WEB_PREFIX}/include/SDL2)
target_link_libraries(quillory_web_sdl INTERFACE ${QUILLORY_WEB_PREFIX}/lib/libSDL2_ttf.a
                      ${QUILLORY_WEB_PREFIX}/lib/libfreetype.a ${QUILLORY_WEB_PREFIX}/lib/libSDL2_mixer.a
                      ${QUILLORY_WEB_PREFIX}/lib/libSDL2.a)

add_library(PNG::PNG INTERFACE IMPORTED)
target_include_directories(PNG::PNG SYSTEM INTERFACE ${QUILLORY_WEB_PREFIX}/include)
target_link_libraries(PNG::PNG INTERFACE ${QUILLORY_WEB_PREFIX}/lib/libpng16.a ${QUILLORY_WEB_PREFIX}/lib/libz.a)
# stb is included as <stb/...> everywhere, as the host's system path would give it.
include_directories(SYSTEM ${host_headers})

# The loaders report bad files by exception; Debian's emscripten ships its C++ library built for these.
add_compile_options(-fexceptions)
# clang 14 warns that its experimental coroutines will go; engine/core/Coroutine.h picks the standard ones once there.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
