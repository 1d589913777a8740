#pragma once
// The one way backend code reaches OpenGL. On the desktop libepoxy resolves every entry point at run time,
// for desktop GL 3.3 core and GL ES 3.0 alike; the web build links WebGL 2 (GL ES 3.0) directly.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// Desktop OpenGL (else GL ES).
inline bool IsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

// The context's version times ten: 33 for 3.3.
inline int Version() {
#ifdef __EMSCRIPTEN__
    return 30;  // WebGL 2 is asked for and nothing older is accepted
#else
    return epoxy_gl_version();
#endif
}

}  // namespace engine::gl
