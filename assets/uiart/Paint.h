#pragma once
#include <cairo.h>

namespace uiart {

struct Rgb {
    double r, g, b;
};
[[nodiscard]] Rgb Hex(unsigned hex);
[[nodiscard]] Rgb Mix(Rgb a, Rgb b, double t);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A five-pointed star centred at (cx, cy), its points at `outer`, the inner corners at `inner`.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner);
// A vertical gradient from `top` to `bottom` between y0 and y1.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

}  // namespace uiart
