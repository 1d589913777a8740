#pragma once
#include <cairo.h>

#include <string>

namespace levelart {

// Saves an ARGB32 (or RGB24) surface as an 8-bit RGBA PNG through the game's PNG writer, alpha kept even
// where the picture is opaque (cairo's own writer drops it then). Throws when the file is not written whole.
void SaveRgbaPng(cairo_surface_t* surface, const std::string& path);

}  // namespace levelart
