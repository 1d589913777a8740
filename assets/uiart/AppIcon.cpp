#include "AppIcon.h"

#include <algorithm>
#include <cmath>

#include "Paint.h"

namespace uiart {
namespace {

const Rgb Outline = Hex(0x2B2140);
const Rgb Ink = Hex(0xEB4242);

// The motif on a unit canvas; `line` is the outline width in units, thicker at small sizes so that
// the shapes stay apart at 16 px.
void Sheet(cairo_t* cr, double line) {
    cairo_save(cr);
    cairo_translate(cr, 0.47, 0.53);
    cairo_rotate(cr, -0.14);
    RoundedRect(cr, -0.27, -0.30, 0.54, 0.62, 0.05);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetRgb(cr, Outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Stroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 0.29, 0.66);
    cairo_curve_to(cr, 0.36, 0.44, 0.44, 0.44, 0.47, 0.56);
    cairo_curve_to(cr, 0.50, 0.68, 0.56, 0.66, 0.60, 0.50);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The pen lies from its point at the stroke's end up to the upper right.
void Pen(cairo_t* cr, double line) {
    cairo_save(cr);
    cairo_translate(cr, 0.60, 0.50);
    cairo_rotate(cr, -M_PI / 4);
    const double half = 0.075, cone = 0.13, length = 0.45;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, line);
    // Body, a cap band and the rounded end.
    RoundedRect(cr, cone, -half, length - cone, 2 * half, half * 0.6);
    SetRgb(cr, Hex(0xFFB300));
    cairo_fill_preserve(cr);
    SetRgb(cr, Outline);
    cairo_stroke(cr);
    cairo_rectangle(cr, length - 0.11, -half, 0.05, 2 * half);
    SetRgb(cr, Ink);
    cairo_fill_preserve(cr);
    SetRgb(cr, Outline);
    cairo_stroke(cr);
    // Bare wood cone with a point dipped in the ink.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, cone, -half);
    cairo_line_to(cr, cone, half);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0xF7D9A8));
    cairo_fill_preserve(cr);
    SetRgb(cr, Outline);
    cairo_stroke(cr);
    cairo_move_to(cr, -line * 0.3, 0);
    cairo_line_to(cr, cone * 0.42, -half * 0.42);
    cairo_line_to(cr, cone * 0.42, half * 0.42);
    cairo_close_path(cr);
    SetRgb(cr, Ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Tile(cairo_t* cr, bool fullBleed) {
    if (fullBleed)
        cairo_rectangle(cr, 0, 0, 1, 1);
    else
        RoundedRect(cr, 0.03, 0.03, 0.94, 0.94, 0.22);
    FillVertical(cr, 0, 1, Hex(0x5CC8FF), Hex(0x2F7FE0));
    cairo_new_path(cr);
}

}  // namespace

void DrawAppIcon(cairo_t* cr, int size, bool maskable) {
    cairo_save(cr);
    cairo_scale(cr, size, size);
    Tile(cr, maskable);
    if (maskable) {  // the motif's tile-sized frame shrunk into the safe circle
        cairo_translate(cr, 0.5, 0.5);
        cairo_scale(cr, 0.66, 0.66);
        cairo_translate(cr, -0.5, -0.5);
    }
    // One pixel of outline at least, so that 16 px still shows the pen against the sheet.
    const double line = std::max(0.03, 1.1 / size);
    Sheet(cr, line);
    Stroke(cr, std::max(0.085, 2.6 / size));
    Pen(cr, line);
    cairo_restore(cr);
}

}  // namespace uiart
