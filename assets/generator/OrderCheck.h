#pragma once
#include <cairo.h>

#include <vector>

#include "LevelWriter.h"
#include "Palette.h"
#include "RegionMap.h"

namespace levelart {

// How the painted sheet compares with the finished picture when the pens run first to last and last to
// first, over the pixels of the regions and paper details that the outlines leave bare.
struct OrderCheck {
    long comparedPx = 0;
    double reordered = 0;  // share whose colour differs between the two orders
    double forward = 0;    // share that differs from the picture, pens first to last
    double reverse = 0;    // the same, pens last to first
};

OrderCheck CheckPaintOrder(const RegionMap& regions, const std::vector<PenPath>& paths,
                           const Palette& palette, double radius, cairo_surface_t* grey);

}  // namespace levelart
