#pragma once
#include <cairo.h>

#include <string>
#include <vector>

namespace levelart {

// The pen colours in the order the game numbers them.
const std::vector<std::string>& SymbolColors();

// A round white badge with one ink shape, a different shape for each pen colour, so a player who cannot
// tell two colours apart can still match a pen to its regions. Transparent outside the badge.
cairo_surface_t* RenderSymbol(const std::string& penColor, int sizePx);

}  // namespace levelart
