#pragma once
#include <vector>

#include "Geometry.h"

namespace levelart {

// The closed lines where a picture-sized field crosses zero (positive inside), by marching squares.
// Points are in pixel coordinates, pixel centres at +0.5; each loop's last point joins its first.
std::vector<Polyline> TraceLoops(const std::vector<float>& field, int size);

// Evenly spaced points along a closed loop, `step` apart.
Polyline ResampleLoop(const Polyline& loop, double step);

}  // namespace levelart
