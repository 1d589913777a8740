/*
 * Holds the table of user interface sprites and draws the general ones: buttons, panel, bars,
 * stars, coin and plain icons. A caller gets the table from AllSprites, makes a canvas of each
 * row's width and height and passes both to the row's draw function, so the art is laid out from
 * the sizes in the table. Shapes are painted back to front, a darker or translucent copy first and
 * the bright one over it. For sliced sprites the corner sizes in the drawing code and the borders
 * in the table depend on each other.
 */
#include "Sprites.h"

#include <cmath>

#include "HintArt.h"
#include "Paint.h"
#include "SaleArt.h"
#include "SettingIcons.h"
#include "ShopIcons.h"

namespace uiart {
namespace {

// A chunky casual-game button: a darker lip under a bright body with a glossy top band.
void Button(cairo_t* cr, int w, int h, Rgb body) {
    // At 300 x 190 the dark shape ends at y = 186 and the body at 172, so 14 px of lip show.
    // Corners end 60 px in from the sides, within the 80 px border, and so keep their shape when
    // the middle stretches.
    const double lip = 14, radius = 56;
    const Rgb dark = Mix(body, Hex(0x000000), 0.35);
    RoundedRect(cr, 4, 6, w - 8, h - 10, radius);  // lip and soft outline
    SetRgb(cr, dark);
    cairo_fill(cr);
    RoundedRect(cr, 4, 4, w - 8, h - 8 - lip, radius);
    FillVertical(cr, 4, h - lip, Mix(body, Hex(0xFFFFFF), 0.25), body);
    cairo_new_path(cr);
    RoundedRect(cr, 18, 14, w - 36, (h - lip) * 0.38, radius * 0.6);  // gloss
    FillVertical(cr, 14, 14 + (h - lip) * 0.38, Hex(0xFFFFFF), Hex(0xFFFFFF), 0.28);
    cairo_new_path(cr);
}

void ButtonGreen(cairo_t* cr, int w, int h) {
    Button(cr, w, h, Hex(0x3FC24F));
}
void ButtonOrange(cairo_t* cr, int w, int h) {
    Button(cr, w, h, Hex(0xFF8A1F));
}
void ButtonBlue(cairo_t* cr, int w, int h) {
    Button(cr, w, h, Hex(0x2F9BFF));
}

// A white card with a soft shadow under it.
void Panel(cairo_t* cr, int w, int h) {
    // Each layer is a little larger than the last at only 0.025 opacity. Where all twelve overlap
    // they add up to about 0.26, and the outer rim has a single layer, which gives the soft edge.
    // The largest layer's corners end 87.7 px from the top, just inside the 90 px border.
    for (int i = 0; i < 12; ++i) {  // shadow: stacked translucent rounded rects
        RoundedRect(cr, 12 - i * 0.5, 20 - i * 0.3, w - 24 + i, h - 30 + i * 0.8, 60 + i);
        SetRgb(cr, Hex(0x5A3A1A), 0.025);
        cairo_fill(cr);
    }
    RoundedRect(cr, 12, 8, w - 24, h - 28, 56);
    FillVertical(cr, 8, h - 20, Hex(0xFFFFFF), Hex(0xF3EEE8));
    cairo_new_path(cr);
}

// A plain white pill, tinted by the game: bar backs, the wallet, the level label.
void Pill(cairo_t* cr, int w, int h) {
    // A radius of half the height gives fully round ends: 40 px on the 80 px canvas, equal to the
    // border, so only the straight middle stretches. BarFill does the same with 28 of 56.
    RoundedRect(cr, 0, 0, w, h, h * 0.5);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

void BarFill(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 0, 0, w, h, h * 0.5);
    FillVertical(cr, 0, h, Hex(0x9BEA4A), Hex(0x3DB83A));
    cairo_new_path(cr);
    RoundedRect(cr, h * 0.25, h * 0.12, w - h * 0.5, h * 0.3, h * 0.15);
    SetRgb(cr, Hex(0xFFFFFF), 0.4);
    cairo_fill(cr);
}

void StarShape(cairo_t* cr, int w, int h, bool full) {
    // Full and empty stars share this geometry, so the two sprites line up exactly. The centre is
    // 8 px low because an upright star reaches less far down than up.
    const double cx = w / 2.0, cy = h / 2.0 + 8, outer = w * 0.44, inner = w * 0.21;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Star(cr, cx, cy + 6, outer, inner);  // a darker rim under it
    SetRgb(cr, full ? Hex(0xC8641A) : Hex(0x8C7F76), full ? 1.0 : 0.6);
    // The rim's line is wider than the 18 px one on the star above it, so besides sitting 6 px
    // lower it also shows a little around the sides.
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    Star(cr, cx, cy, outer, inner);
    cairo_set_line_width(cr, 18);
    if (full) {
        SetRgb(cr, Hex(0xFFB300));
        // The stroke goes on first and the fill then covers its inner half, leaving an edge 9 px
        // wide with rounded tips.
        cairo_stroke_preserve(cr);
        FillVertical(cr, cy - outer, cy + outer, Hex(0xFFF176), Hex(0xFFA000));
        cairo_new_path(cr);
        Star(cr, cx - 8, cy - 10, outer * 0.45, inner * 0.45);  // a highlight on the upper left
        SetRgb(cr, Hex(0xFFFFFF), 0.45);
        cairo_fill(cr);
    } else {
        SetRgb(cr, Hex(0xD9D2CB));
        cairo_stroke_preserve(cr);
        FillVertical(cr, cy - outer, cy + outer, Hex(0xCFC6BE), Hex(0xE3DDD7));
        cairo_new_path(cr);
    }
}
void StarFull(cairo_t* cr, int w, int h) {
    StarShape(cr, w, h, true);
}
void StarEmpty(cairo_t* cr, int w, int h) {
    StarShape(cr, w, h, false);
}

// Soft rays behind an earned star.
void Glow(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
    for (int i = 0; i < 12; ++i) {
        // Rays are 30 degrees apart and about 16 wide, leaving gaps of about 14. Starting at the
        // centre makes each arc a wedge, as cairo_arc draws a line from the current point to its
        // start.
        const double a = i * M_PI / 6, spread = M_PI / 22;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - spread, a + spread);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
    // Opacity reaches zero exactly at the radius, so the rays fade out before the canvas cuts
    // them.
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.3, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The disc is laid over the rays with the same gradient, filling the gaps near the centre and
    // brightening the rays there. At its edge the gradient is at about 0.4, so a ray steps from
    // roughly 0.65 down to 0.4.
    cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern it was given as source, so this releases
    // only the one from the create call.
    cairo_pattern_destroy(p);
}

void Coin(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
    cairo_arc(cr, cx, cy + 5, r, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xC77700));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Hex(0xFFE57F), Hex(0xFFB300));
    // Any path still current here would be joined to the ring by a line and stroked with it.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xE69A00));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Star(cr, cx, cy + 2, r * 0.45, r * 0.2);
    SetRgb(cr, Hex(0xFFF3C4));
    cairo_fill(cr);
}

void IconPlay(cairo_t* cr, int w, int h) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 18);
    for (int pass = 0; pass < 2; ++pass) {
        const double dy = pass == 0 ? 6 : 0;
        cairo_move_to(cr, w * 0.3, h * 0.18 + dy);
        cairo_line_to(cr, w * 0.82, h * 0.5 + dy);
        cairo_line_to(cr, w * 0.3, h * 0.82 + dy);
        cairo_close_path(cr);
        SetRgb(cr, pass == 0 ? Hex(0x000000) : Hex(0xFFFFFF), pass == 0 ? 0.2 : 1.0);
        // The 18 px stroke with round joins gives the triangle its soft corners, reaching 9 px
        // past the points set above; the fill then closes the middle.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
}

void IconNext(cairo_t* cr, int w, int h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 22);
    for (int pass = 0; pass < 2; ++pass) {
        const double dy = pass == 0 ? 6 : 0;
        cairo_move_to(cr, w * 0.18, h * 0.5 + dy);
        cairo_line_to(cr, w * 0.78, h * 0.5 + dy);
        cairo_move_to(cr, w * 0.52, h * 0.24 + dy);
        cairo_line_to(cr, w * 0.8, h * 0.5 + dy);
        cairo_line_to(cr, w * 0.52, h * 0.76 + dy);
        SetRgb(cr, pass == 0 ? Hex(0x000000) : Hex(0xFFFFFF), pass == 0 ? 0.2 : 1.0);
        // Shaft and head go into one stroke, so the translucent shadow doesn't darken where they
        // overlap.
        cairo_stroke(cr);
    }
}

// A fingertip press: a dot inside two rings.
void IconTap(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_arc(cr, cx, cy, w * 0.16, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        // At w = 160 the dot's radius is 25.6 and the rings run at 44.8 and 67.2, with opacity
        // falling from 0.75 to 0.4 outward. The outer ring ends at 72.2, inside the 80 px half
        // width.
        cairo_arc(cr, cx, cy, w * (0.28 + 0.14 * i), 0, 2 * M_PI);
        SetRgb(cr, Hex(0xFFFFFF), 0.75 - 0.35 * i);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
}

// Each row gives name, width, height, the four slice borders and the draw function. The name
// becomes both the PNG's file name and its key in sprites.json, so it must be unique. Zero borders
// mark art that isn't sliced; otherwise opposite borders must add up to less than the canvas, as
// with the bubble's 62 + 62 of 132, which leaves 8 px to stretch.
const SpriteArt Sprites[] = {
    {"button_green", 300, 190, {80, 80, 80, 80}, ButtonGreen},
    {"button_orange", 300, 190, {80, 80, 80, 80}, ButtonOrange},
    {"button_blue", 300, 190, {80, 80, 80, 80}, ButtonBlue},
    {"panel", 240, 240, {90, 90, 90, 90}, Panel},
    {"pill", 120, 80, {40, 40, 40, 40}, Pill},
    {"bar_fill", 120, 56, {28, 28, 28, 28}, BarFill},
    {"star_full", 220, 220, {0, 0, 0, 0}, StarFull},
    {"star_empty", 220, 220, {0, 0, 0, 0}, StarEmpty},
    {"glow", 400, 400, {0, 0, 0, 0}, Glow},
    {"coin", 128, 128, {0, 0, 0, 0}, Coin},
    {"icon_play", 120, 120, {0, 0, 0, 0}, IconPlay},
    {"icon_next", 120, 120, {0, 0, 0, 0}, IconNext},
    {"icon_tap", 160, 160, {0, 0, 0, 0}, IconTap},
    {"button_gear", 150, 150, {0, 0, 0, 0}, ButtonGear},
    {"button_vibrate", 150, 150, {0, 0, 0, 0}, ButtonVibrate},
    {"button_sound", 150, 150, {0, 0, 0, 0}, ButtonSound},
    {"button_symbols", 150, 150, {0, 0, 0, 0}, ButtonSymbols},
    {"off_marker", 150, 150, {0, 0, 0, 0}, OffMarker},
    {"icon_retry", 120, 120, {0, 0, 0, 0}, IconRetry},
    {"hand", 200, 260, {0, 0, 0, 0}, Hand},
    {"button_map", 150, 150, {0, 0, 0, 0}, ButtonMap},
    {"button_shop", 150, 150, {0, 0, 0, 0}, ButtonShop},
    {"button_close", 150, 150, {0, 0, 0, 0}, ButtonClose},
    {"lock", 120, 120, {0, 0, 0, 0}, Lock},
    {"ring", 190, 190, {0, 0, 0, 0}, Ring},
    {"bubble_pointer", 60, 46, {0, 0, 0, 0}, BubblePointer},
    {"star_plain", 76, 76, {0, 0, 0, 0}, PlainStar},
    {"coin_sale", 84, 84, {0, 0, 0, 0}, SaleCoin},
    {"box_shaded", 180, 170, {80, 80, 80, 80}, ShadedBox},
    {"bubble", 132, 132, {62, 62, 62, 62}, Bubble},
    {"bag_card", 144, 144, {64, 64, 64, 64}, BagCard},
    {"bag_cell", 112, 112, {48, 48, 48, 48}, BagCell},
};

}  // namespace

const SpriteArt* AllSprites(int& count) {
    // The count follows from the array, so a new row needs no other change here. The pointer
    // refers to static storage: callers must not free it.
    count = static_cast<int>(sizeof Sprites / sizeof Sprites[0]);
    return Sprites;
}

}  // namespace uiart
