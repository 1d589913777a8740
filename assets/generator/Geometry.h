#pragma once
#include <cairo.h>

#include <cmath>
#include <vector>

namespace levelart {

struct Vec2 {
    double x = 0;
    double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, double s) {
    return {a.x * s, a.y * s};
}
inline double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline double Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
inline double Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

using Polyline = std::vector<Vec2>;

// The sheet is 6 x 6 units, centred on the origin, y up; its pictures are 1024 px square, y down.
constexpr int kPicturePx = 1024;
constexpr double kSheetUnits = 6.0;
constexpr double kPxPerUnit = kPicturePx / kSheetUnits;

inline Vec2 SheetToPixel(Vec2 p) {
    return {(p.x / kSheetUnits + 0.5) * kPicturePx, (0.5 - p.y / kSheetUnits) * kPicturePx};
}
inline Vec2 PixelToSheet(Vec2 p) {
    return {(p.x / kPicturePx - 0.5) * kSheetUnits, (0.5 - p.y / kPicturePx) * kSheetUnits};
}

// Lets shapes be written in sheet units on a square surface of the given size.
inline void UseSheetUnits(cairo_t* cr, double sizePx = kPicturePx) {
    cairo_translate(cr, sizePx / 2, sizePx / 2);
    cairo_scale(cr, sizePx / kSheetUnits, -sizePx / kSheetUnits);
}

// Strokes the current path with a width in device pixels, whatever the user transform is.
inline void StrokePx(cairo_t* cr, double widthPx, bool preserve = false) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, widthPx);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (preserve) {
        cairo_stroke_preserve(cr);
    } else {
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace levelart
