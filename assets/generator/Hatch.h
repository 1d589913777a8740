#pragma once
#include <functional>
#include <vector>

#include "Geometry.h"
#include "Mask.h"

namespace levelart {

// Tells whether the pen may travel straight between two points (pixel coordinates) while painting.
using TravelTest = std::function<bool(Vec2, Vec2)>;

// Zigzag strokes that scan every component of `area` with parallel lines `spacingPx` apart at `angleDeg`,
// joining one line's segment to the next line's while the pen can travel between them.
// Points are in pixel coordinates (pixel centres at +0.5).
std::vector<Polyline> Hatch(const Components& area, double angleDeg, double spacingPx,
                            const TravelTest& canTravel);

double PathLength(const Polyline& line);

}  // namespace levelart
