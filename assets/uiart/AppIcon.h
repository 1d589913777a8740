#pragma once
#include <cairo.h>

namespace uiart {

// The game's own icon: a pen laying a coloured stroke on a sheet, on a rounded tile. Drawn on a
// size x size canvas. `maskable` fills the whole canvas with the background and keeps the motif inside
// the central 80 % that launchers never crop.
void DrawAppIcon(cairo_t* cr, int size, bool maskable);

}  // namespace uiart
