/*
 * Draws the sale and bag sprites, each function building its paths from the width and height it is
 * given and painting them at once. Where bands of colour must follow a rounded outline, the
 * outline becomes a clip first and the bands go on as plain rectangles or discs. ShadedBox and
 * Card end with cairo_reset_clip, which would drop a caller's clip as well.
 */
#include "SaleArt.h"

#include <cmath>

#include "Paint.h"

namespace uiart {

void Ring(cairo_t* cr, int w, int h) {
    // Half a pixel clear of the square's edge.
    const double outer = w / 2.0 - 0.5, inner = outer - 30;
    // A stroke lies half on each side of its path, so the circle runs midway through the band: at
    // w = 190 the radius is 79.5 and the 30 px line covers 64.5 to 94.5.
    cairo_arc(cr, w / 2.0, h / 2.0, (outer + inner) / 2, 0, 2 * M_PI);
    cairo_set_line_width(cr, outer - inner);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_stroke(cr);
}

void BubblePointer(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w / 2.0, h);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

void PlainStar(cairo_t* cr, int w, int h) {
    const double outer = w * 0.48;
    // The lower points of an upright star reach less far than its top one, so the centre sits 4 %
    // low to even out the margins.
    Star(cr, w / 2.0, h / 2.0 + h * 0.04, outer, outer * 0.45);
    const double shade = 0.82;
    FillVertical(cr, 0, h, Hex(0xFFFFFF), Rgb{shade, shade, shade});
    cairo_new_path(cr);
}

void ShadedBox(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 0, 0, w, h, h * 0.45);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, Hex(0xFFFFFF), Rgb{0.84, 0.84, 0.84});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h * 0.88, w, h * 0.12);
    const double lip = 0.82;
    // The lip's gradient spans the whole height like the body's, with both ends scaled by 0.82, so
    // at any height the lip is 0.82 of the body's shade there.
    FillVertical(cr, 0, h, Rgb{lip, lip, lip}, Rgb{0.84 * lip, 0.84 * lip, 0.84 * lip});
    cairo_new_path(cr);
    cairo_reset_clip(cr);
}

void Bubble(cairo_t* cr, int w, int h) {
    // The 2 px inset plus the 60 px corner make up the 62 px border in the sprite table; change
    // them together.
    RoundedRect(cr, 2, 2, w - 4, h - 4, 60);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

namespace {

void Card(cairo_t* cr, int w, int h, double radius) {
    RoundedRect(cr, 0, 0, w, h, radius);
    cairo_clip(cr);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_paint(cr);
    cairo_rectangle(cr, 0, h - 12, w, 12);
    SetRgb(cr, Rgb{0.86, 0.86, 0.86});
    cairo_fill(cr);
    cairo_reset_clip(cr);
}

}  // namespace

void BagCard(cairo_t* cr, int w, int h) {
    Card(cr, w, h, 64);
}

void BagCell(cairo_t* cr, int w, int h) {
    Card(cr, w, h, 48);
}

void SaleCoin(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    // The rim, the bevel inside it and the face, each over the last.
    const struct {
        double radius;
        Rgb colour;
    } discs[] = {{1.0, {0.92, 0.62, 0.12}}, {0.78, {1.0, 0.90, 0.45}}, {0.70, {1.0, 0.80, 0.22}}};
    for (const auto& disc : discs) {
        cairo_arc(cr, cx, cy, r * disc.radius, 0, 2 * M_PI);
        SetRgb(cr, disc.colour);
        cairo_fill(cr);
    }
    // The shine adds light toward the upper left, fading out over half the radius.
    const double sx = cx - r * 0.3, sy = cy - r * 0.3;
    cairo_pattern_t* shine = cairo_pattern_create_radial(sx, sy, 0, sx, sy, r * 0.5);
    cairo_pattern_add_color_stop_rgba(shine, 0, 0.25, 0.25, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(shine, 1, 0, 0, 0, 0);
    // ADD brightens the gold under the shine instead of veiling it. The outer stop is all zero, so
    // cairo_paint changes nothing beyond the shine's radius.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, shine);
    cairo_paint(cr);
    cairo_pattern_destroy(shine);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // A raised bar across the face, like a stamped mark.
    cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.42, r * 0.24, r * 0.84);
    SetRgb(cr, Rgb{0.95, 0.66, 0.14});
    cairo_fill(cr);
}

}  // namespace uiart
