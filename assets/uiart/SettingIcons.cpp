/*
 * Draws the settings menu's round buttons and the bar laid over them. Each button function paints
 * RoundButton first and then hands Icon a lambda that only adds paths; Icon runs it twice, for the
 * shadow and for the white, and does the filling itself. Holes in an icon therefore come from the
 * fill rule, which a function sets before Icon and puts back after. Icons centre on (h - Lip) / 2,
 * the middle of the button's body rather than of the canvas.
 */
#include "SettingIcons.h"

#include <cmath>

#include "Paint.h"

namespace uiart {
namespace {

const Rgb Body = Hex(0x2F9BFF);

void Gear(cairo_t* cr, double cx, double cy, double r) {
    // Eight teeth lie 45 degrees apart, so `half` is 22.5 degrees. A tooth spans 0.95 of that to
    // each side at its root and 0.5 at its tip, which leaves a valley of 2.25 degrees between
    // neighbours.
    constexpr int teeth = 8;
    const double outer = r, inner = r * 0.76;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * M_PI / teeth, half = M_PI / teeth;
        // Each tooth: narrower at its tip, a valley between teeth.
        cairo_line_to(cr, cx + inner * std::cos(a - half * 0.95), cy + inner * std::sin(a - half * 0.95));
        cairo_line_to(cr, cx + outer * std::cos(a - half * 0.5), cy + outer * std::sin(a - half * 0.5));
        cairo_line_to(cr, cx + outer * std::cos(a + half * 0.5), cy + outer * std::sin(a + half * 0.5));
        cairo_line_to(cr, cx + inner * std::cos(a + half * 0.95), cy + inner * std::sin(a + half * 0.95));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.34, 2 * M_PI, 0);  // the hole, wound the other way
    cairo_close_path(cr);
}

void Waves(cairo_t* cr, double cx, double cy, double from, double side) {
    for (int i = 0; i < 2; ++i) {
        // Each wave is a closed band 7 px thick, since Icon fills and never strokes: out along the
        // larger radius, back along the smaller. Bands start 14 px apart, so the gap between them
        // is 7 px too.
        const double r = from + i * 14;
        // Only the sign of `side` counts: positive opens the arcs to the right, otherwise to the
        // left, 0.6 radians either way of the axis.
        const double a0 = side > 0 ? -0.6 : M_PI - 0.6, a1 = side > 0 ? 0.6 : M_PI + 0.6;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r + 3.5, a0, a1);
        cairo_arc_negative(cr, cx, cy, r - 3.5, a1, a0);
        cairo_close_path(cr);
    }
}

}  // namespace

// A round button in the style of the others: a darker lip under a bright body with a glossy top.
void RoundButton(cairo_t* cr, int w, int h) {
    // At 150 x 150 the body is centred at y = 70 and the lip's circle at 80, so a crescent up to
    // 10 px deep shows below the body.
    const double cx = w / 2.0, r = w / 2.0 - 4, cy = (h - Lip) / 2.0;
    cairo_arc(cr, cx, cy + Lip, r, 0, 2 * M_PI);
    SetRgb(cr, Mix(Body, Hex(0x000000), 0.35));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Mix(Body, Hex(0xFFFFFF), 0.25), Body);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.45);
    cairo_scale(cr, r * 0.7, r * 0.36);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps the squashed shape it was given under the scale, because cairo_restore brings
    // back the matrix but leaves the current path alone. Icon relies on the same behaviour.
    cairo_restore(cr);
    SetRgb(cr, Hex(0xFFFFFF), 0.22);
    cairo_fill(cr);
}

void ButtonGear(cairo_t* cr, int w, int h) {
    RoundButton(cr, w, h);
    const double cx = w / 2.0, cy = (h - Lip) / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Icon(cr, [&] { Gear(cr, cx, cy, w * 0.3); });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void ButtonVibrate(cairo_t* cr, int w, int h) {
    RoundButton(cr, w, h);
    const double cx = w / 2.0, cy = (h - Lip) / 2.0, pw = w * 0.24, ph = w * 0.42;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Icon(cr, [&] {
        RoundedRect(cr, cx - pw / 2, cy - ph / 2, pw, ph, 9);
        // Lying inside the body, the screen is counted twice and even-odd leaves it open. At w =
        // 150 the body is 36 x 63 and the screen 22 x 39, with 10 px above it and 14 below.
        RoundedRect(cr, cx - pw / 2 + 7, cy - ph / 2 + 10, pw - 14, ph - 24, 3);  // the screen
        Waves(cr, cx, cy, pw / 2 + 12, 1);
        Waves(cr, cx, cy, pw / 2 + 12, -1);
    });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void ButtonSound(cairo_t* cr, int w, int h) {
    RoundButton(cr, w, h);
    // The speaker sits 14 px left to make room for its waves: at w = 150 the icon runs from x = 28
    // to 123.5, about the middle at 75.
    const double cx = w / 2.0 - 14, cy = (h - Lip) / 2.0, s = w * 0.1;
    Icon(cr, [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - 2.2 * s, cy - s);
        cairo_line_to(cr, cx - s * 0.8, cy - s);
        cairo_line_to(cr, cx + s, cy - 2.3 * s);
        cairo_line_to(cr, cx + s, cy + 2.3 * s);
        cairo_line_to(cr, cx - s * 0.8, cy + s);
        cairo_line_to(cr, cx - 2.2 * s, cy + s);
        cairo_close_path(cr);
        Waves(cr, cx + s, cy, 2.0 * s, 1);
    });
}

void ButtonSymbols(cairo_t* cr, int w, int h) {
    RoundButton(cr, w, h);
    const double cx = w / 2.0, cy = (h - Lip) / 2.0, s = w * 0.1;
    Icon(cr, [&] {
        // A triangle on top, a dot and a square under it.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy - 2.5 * s);
        cairo_line_to(cr, cx + 1.25 * s, cy - 0.35 * s);
        cairo_line_to(cr, cx - 1.25 * s, cy - 0.35 * s);
        cairo_close_path(cr);
        // Without a new sub-path, cairo_arc would draw a line from the triangle's corner to the
        // start of the dot.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - 1.3 * s, cy + 1.35 * s, 1.05 * s, 0, 2 * M_PI);
        cairo_rectangle(cr, cx + 0.35 * s, cy + 0.35 * s, 2.0 * s, 2.0 * s);
    });
}

void OffMarker(cairo_t* cr, int w, int h) {
    // A bar across the icon from top left to bottom right, white-edged so it reads on the blue.
    const double m = w * 0.22;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stroking clears the path, so each pass lays the line again. The widths nest: 26 under 15
    // leaves a white edge of 5.5 px on each side, and the shadow shows 2 px beyond that.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_move_to(cr, m, m);
        cairo_line_to(cr, w - m, h - Lip - m);
        if (pass == 0) {
            cairo_set_line_width(cr, 30);
            SetRgb(cr, Hex(0x000000), 0.2);
        } else if (pass == 1) {
            cairo_set_line_width(cr, 26);
            SetRgb(cr, Hex(0xFFFFFF));
        } else {
            cairo_set_line_width(cr, 15);
            SetRgb(cr, Hex(0xFF3B3B));
        }
        cairo_stroke(cr);
    }
}

}  // namespace uiart
