#pragma once
#include <vector>

#include "Geometry.h"
#include "Mask.h"

namespace levelart {

struct Coverage {
    double covered = 0;  // share of the region's pixels the strokes paint
    double outside = 0;  // share of the painted pixels that lie outside the region
};

// Paints the strokes (sheet units) with the round brush and compares the paint with the region.
Coverage MeasureCoverage(const Mask& region, const std::vector<Polyline>& strokes, double radius);

}  // namespace levelart
