#pragma once
#include <vector>

#include "Geometry.h"
#include "Mask.h"
#include "RegionMap.h"

namespace levelart {

struct Coverage {
    double covered = 0;    // share of the region's pixels the strokes paint
    double outside = 0;    // share of the painted pixels that lie outside the region
    double intrusion = 0;  // deepest paint on other regions or paper details, in brush radii from the region
};

// Paints path `path`'s strokes (sheet units) with the round brush and compares the paint with the regions.
Coverage MeasureCoverage(const RegionMap& map, int path, const std::vector<Polyline>& strokes, double radius);

}  // namespace levelart
