#pragma once
#include <vector>

#include "Geometry.h"
#include "InnerArea.h"
#include "Mask.h"

namespace levelart {

struct PlanSettings {
    double spacingRadii = 1.5;   // distance between scanlines, in brush radii
    double maxStepUnits = 0.1;   // densest spacing the game needs between path points
    double loopStepPx = 9;       // spacing of points along an outline trace
    double maxRouteUnits = 1.8;  // longest detour worth making to save the pen a pause between strokes
};

// Pen strokes (sheet units, rounded to 3 decimals) that cover the region with a round brush of `radius`
// units while every bit of paint stays inside the allowances (see BrushArea): a zigzag hatch over where the
// brush centre may go, finished by a trace around its border. The pen lifts between strokes, so a region cut
// in pieces gets a stroke per piece.
std::vector<Polyline> PlanStrokes(const Mask& region, const std::vector<Mask>& allowances, double radius,
                                  const PlanSettings& settings = {});

}  // namespace levelart
