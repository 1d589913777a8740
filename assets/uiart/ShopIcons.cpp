/*
 * Draws the map, shop and close buttons and the padlock, with measures in `s`, a tenth of the
 * width, so the icons scale with the canvas. The three buttons share the blue base from
 * RoundButton and pass their icon paths to Icon for shadow and fill; Lock uses neither and paints
 * straight onto the empty canvas. The choice of fill rule decides whether overlapping paths cut a
 * hole or merge.
 */
#include "ShopIcons.h"

#include <cmath>
#include <initializer_list>

#include "Paint.h"
#include "SettingIcons.h"

namespace uiart {

void ButtonMap(cairo_t* cr, int w, int h) {
    RoundButton(cr, w, h);
    const double cx = w / 2.0, cy = (h - Lip) / 2.0, s = w * 0.1;
    // The panels and the pin's circle run the same way round, so the default winding rule would
    // fill the circle in; even-odd leaves it open.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Icon(cr, [&] {
        // Three panels folded in a zigzag, the middle one set back.
        const double top = cy - 2.2 * s, bottom = cy + 2.2 * s, left = cx - 3.0 * s, step = 2.0 * s;
        for (int i = 0; i < 3; ++i) {
            const double x0 = left + i * step, x1 = x0 + step - 0.35 * s;
            // The lift swaps the high and low side on the middle panel, so facing edges match. At
            // w = 150 the first panel drops from 37 to 43.75, the second climbs back to 37 and the
            // third drops again.
            const double lift = (i % 2 == 1) ? 0.45 * s : 0.0;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, x0, top + lift);
            cairo_line_to(cr, x1, top + 0.45 * s - lift);
            cairo_line_to(cr, x1, bottom + 0.45 * s - lift);
            cairo_line_to(cr, x0, bottom + lift);
            cairo_close_path(cr);
        }
        // The pin's hole, cut out of the middle panel.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 0.2 * s, 0.7 * s, 0, 2 * M_PI);
        cairo_close_path(cr);
    });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void ButtonShop(cairo_t* cr, int w, int h) {
    RoundButton(cr, w, h);
    // The bag is set 0.08 of the width lower to leave space for the handle above it.
    const double cx = w / 2.0, cy = (h - Lip) / 2.0 + 0.08 * w, s = w * 0.1;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Icon(cr, [&] {
        // The bag, slightly wider at the bottom, and its handle as a ring above it.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - 2.2 * s, cy - 1.4 * s);
        cairo_line_to(cr, cx + 2.2 * s, cy - 1.4 * s);
        cairo_line_to(cr, cx + 2.6 * s, cy + 2.3 * s);
        cairo_line_to(cr, cx - 2.6 * s, cy + 2.3 * s);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + 0.5 * s, 0.95 * s, 0, 2 * M_PI);  // the coin's window
        cairo_close_path(cr);
    });
    // The handle: a stroked arch, with its shadow.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        if (pass == 0) cairo_translate(cr, 0, 5);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 1.4 * s, 1.3 * s, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 0.55 * s);
        SetRgb(cr, pass == 0 ? Hex(0x000000) : Hex(0xFFFFFF), pass == 0 ? 0.22 : 1.0);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The coin in the window, gold.
    cairo_arc(cr, cx, cy + 0.5 * s, 0.7 * s, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xFFC83D));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void ButtonClose(cairo_t* cr, int w, int h) {
    RoundButton(cr, w, h);
    const double cx = w / 2.0, cy = (h - Lip) / 2.0, s = w * 0.1;
    // This one needs the default winding rule: both bars run the same way round, so their crossing
    // stays filled, where even-odd would punch it out.
    Icon(cr, [&] {
        // Two bars crossing, each a turned rounded rectangle.
        for (const double turn : {M_PI / 4, -M_PI / 4}) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, turn);
            RoundedRect(cr, -2.4 * s, -0.42 * s, 4.8 * s, 0.84 * s, 0.42 * s);
            cairo_restore(cr);
        }
    });
}

void Lock(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, s = w * 0.1;
    const Rgb metal = Hex(0x8C8496), dark = Hex(0x5E5768);
    // The shackle.
    cairo_new_path(cr);
    // The arc ends on the right, so the right leg continues from it while the left leg needs its
    // own sub-path. Both legs run down to 0.5 of the height, past the body's top at 0.46, and the
    // body painted next hides their ends.
    cairo_arc(cr, cx, h * 0.42, 2.4 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 2.4 * s, h * 0.5);
    cairo_move_to(cr, cx - 2.4 * s, h * 0.5);
    cairo_line_to(cr, cx - 2.4 * s, h * 0.42);
    cairo_set_line_width(cr, 1.0 * s);
    SetRgb(cr, dark);
    cairo_stroke(cr);
    // The body, with a keyhole.
    RoundedRect(cr, cx - 3.6 * s, h * 0.46, 7.2 * s, h * 0.46, 1.2 * s);
    FillVertical(cr, h * 0.46, h * 0.92, Mix(metal, Hex(0xFFFFFF), 0.25), metal);
    cairo_new_path(cr);
    cairo_arc(cr, cx, h * 0.64, 0.8 * s, 0, 2 * M_PI);
    cairo_rectangle(cr, cx - 0.35 * s, h * 0.64, 0.7 * s, 1.6 * s);
    SetRgb(cr, dark);
    cairo_fill(cr);
}

}  // namespace uiart
