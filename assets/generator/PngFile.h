#pragma once
#include <cairo.h>

#include <string>

namespace levelart {

// Saves an ARGB32 surface as an 8-bit RGBA PNG, alpha kept even where the picture is opaque
// (cairo's own writer drops it then).
void SaveRgbaPng(cairo_surface_t* surface, const std::string& path);

}  // namespace levelart
