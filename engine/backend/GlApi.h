#pragma once
// The one way backend code reaches OpenGL: libepoxy resolves every entry point at run time, for desktop
// GL 3.3 core and for GL ES 3.0 alike.
#include <epoxy/gl.h>
