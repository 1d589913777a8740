#pragma once
#include <cairo.h>

namespace uiart {

// The desk's round buttons to the level map (a folded map with a route and a pin) and to the shop (a
// shopping bag with a coin), the round button that closes a full-screen sheet, and the padlock of a level
// not reached yet.
void ButtonMap(cairo_t* cr, int w, int h);
void ButtonShop(cairo_t* cr, int w, int h);
void ButtonClose(cairo_t* cr, int w, int h);
void Lock(cairo_t* cr, int w, int h);

}  // namespace uiart
