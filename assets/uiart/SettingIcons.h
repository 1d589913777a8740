#pragma once
#include <cairo.h>

namespace uiart {

// The depth of a round button's darker lip, under its body.
constexpr double Lip = 10;
// A round blue button in the style of the others: a darker lip under a bright body with a glossy top.
void RoundButton(cairo_t* cr, int w, int h);
// Fills what `shape` draws twice: a soft shadow a little lower, then white.
template <class Shape>
void Icon(cairo_t* cr, Shape shape) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        if (pass == 0) cairo_translate(cr, 0, 5);
        shape();
        cairo_restore(cr);
        cairo_set_source_rgba(cr, pass == 0 ? 0.0 : 1.0, pass == 0 ? 0.0 : 1.0, pass == 0 ? 0.0 : 1.0,
                              pass == 0 ? 0.22 : 1.0);
        cairo_fill(cr);
    }
}

// The settings menu's round buttons, each with its white icon drawn in, and the red bar that marks a switch
// as off (laid over a button as its first child).
void ButtonGear(cairo_t* cr, int w, int h);
void ButtonVibrate(cairo_t* cr, int w, int h);
void ButtonSound(cairo_t* cr, int w, int h);
// The colour-blind symbols switch: three shapes, as the pens wear them.
void ButtonSymbols(cairo_t* cr, int w, int h);
void OffMarker(cairo_t* cr, int w, int h);

}  // namespace uiart
