#pragma once
#include <cairo.h>

namespace uiart {

// The settings menu's round buttons, each with its white icon drawn in, and the red bar that marks a switch
// as off (laid over a button as its first child).
void ButtonGear(cairo_t* cr, int w, int h);
void ButtonVibrate(cairo_t* cr, int w, int h);
void ButtonSound(cairo_t* cr, int w, int h);
// The colour-blind symbols switch: three shapes, as the pens wear them.
void ButtonSymbols(cairo_t* cr, int w, int h);
void OffMarker(cairo_t* cr, int w, int h);

}  // namespace uiart
