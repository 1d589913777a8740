#pragma once
#include <vector>

#include "Geometry.h"
#include "Mask.h"

namespace levelart {

struct PlanSettings {
    double insetRadii = 0.75;    // strokes keep this many brush radii inside the region's edge
    double spacingRadii = 1.5;   // distance between scanlines, in brush radii
    double maxStepUnits = 0.1;   // densest spacing the game needs between path points
    double loopStepPx = 9;       // spacing of points along an outline trace
    double maxRouteUnits = 1.8;  // longest detour worth making to save the pen a pause between strokes
};

// Pen strokes (sheet units, rounded to 3 decimals) that cover the region with a round brush of `radius`
// units: a zigzag hatch over the region shrunk a little, finished by a trace around its border.
std::vector<Polyline> PlanStrokes(const Mask& region, double radius, const PlanSettings& settings = {});

}  // namespace levelart
