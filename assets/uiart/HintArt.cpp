#include "HintArt.h"

#include <cmath>
#include <initializer_list>

#include "Paint.h"

namespace uiart {
namespace {

const Rgb Ink = Hex(0x2E1F42);

// A finger or thumb: a capsule from (x0, y0) to (x1, y1), `width` across.
void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double angle = std::atan2(y1 - y0, x1 - x0), r = width / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1, y1, r, angle - M_PI / 2, angle + M_PI / 2);
    cairo_arc(cr, x0, y0, r, angle + M_PI / 2, angle + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The glove's outline as one shape: the pointing finger, three curled fingers, the thumb and the palm.
void GloveShape(cairo_t* cr, int w) {
    const double s = w / 200.0;
    Capsule(cr, 78 * s, 34 * s, 78 * s, 150 * s, 50 * s);     // the pointing finger
    Capsule(cr, 118 * s, 118 * s, 118 * s, 150 * s, 42 * s);  // curled fingers, their knuckles up
    Capsule(cr, 152 * s, 126 * s, 152 * s, 158 * s, 40 * s);
    Capsule(cr, 180 * s, 138 * s, 176 * s, 168 * s, 34 * s);
    Capsule(cr, 32 * s, 132 * s, 56 * s, 196 * s, 40 * s);       // the thumb, lying along the palm
    RoundedRect(cr, 48 * s, 124 * s, 146 * s, 108 * s, 40 * s);  // the palm
}

}  // namespace

void IconRetry(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0 + 2, r = w * 0.27;
    // Most of a circle, open at the top right; the arrowhead on its end points on round, clockwise.
    const double from = -0.06 * M_PI, to = 1.58 * M_PI;
    const double nx = std::cos(to), ny = std::sin(to), tx = -ny, ty = nx;  // outward, and along the turn
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        const double dy = pass == 0 ? 6 : 0;
        SetRgb(cr, pass == 0 ? Hex(0x000000) : Hex(0xFFFFFF), pass == 0 ? 0.2 : 1.0);
        cairo_set_line_width(cr, 18);
        cairo_arc(cr, cx, cy + dy, r, from, to);
        cairo_stroke(cr);
        const double ex = cx + r * nx, ey = cy + dy + r * ny, half = w * 0.19, reach = w * 0.2;
        cairo_move_to(cr, ex + tx * reach, ey + ty * reach);
        cairo_line_to(cr, ex + nx * half - tx * 4, ey + ny * half - ty * 4);
        cairo_line_to(cr, ex - nx * half - tx * 4, ey - ny * half - ty * 4);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
}

void Hand(cairo_t* cr, int w, int h) {
    const double s = w / 200.0;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft shadow down and to the right, so the glove lifts off the paper.
    cairo_save(cr);
    cairo_translate(cr, 8 * s, 10 * s);
    GloveShape(cr, w);
    SetRgb(cr, Hex(0x000000), 0.22);
    cairo_set_line_width(cr, 14 * s);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The dark outline round the whole glove, then its white inside.
    GloveShape(cr, w);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 14 * s);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    GloveShape(cr, w);
    FillVertical(cr, 0, h, Hex(0xFFFFFF), Hex(0xE6E0EE));
    cairo_new_path(cr);
    // The creases between the curled fingers and along the thumb.
    SetRgb(cr, Ink, 0.55);
    cairo_set_line_width(cr, 5 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double x : {100.0, 136.0, 168.0}) {
        cairo_move_to(cr, x * s, 128 * s);
        cairo_line_to(cr, x * s, 156 * s);
    }
    cairo_move_to(cr, 60 * s, 178 * s);
    cairo_curve_to(cr, 72 * s, 196 * s, 92 * s, 204 * s, 110 * s, 202 * s);
    cairo_stroke(cr);
    // A cuff at the wrist, in the buttons' blue.
    RoundedRect(cr, 56 * s, 222 * s, 130 * s, 30 * s, 12 * s);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 10 * s);
    cairo_stroke_preserve(cr);
    FillVertical(cr, 222 * s, 252 * s, Hex(0x6DB8FF), Hex(0x2F9BFF));
    cairo_new_path(cr);
    // A highlight down the pointing finger.
    Capsule(cr, 68 * s, 36 * s, 68 * s, 96 * s, 10 * s);
    SetRgb(cr, Hex(0xFFFFFF), 0.9);
    cairo_fill(cr);
}

}  // namespace uiart
