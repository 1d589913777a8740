#pragma once
#include <vector>

#include "Geometry.h"
#include "InnerArea.h"

namespace levelart {

// Edits to a region's strokes (pixel coordinates) after the hatch.

// Runs each border loop once around from the stroke point nearest to it, preferring a stroke's end;
// a loop no stroke reaches becomes a stroke of its own.
void SpliceLoops(std::vector<Polyline>& strokes, const std::vector<Polyline>& loops, double reachPx,
                 const TravelTest& canTravel);

// Chains strokes end to end along routes inside the region, so the pen pauses less between them.
std::vector<Polyline> ChainStrokes(std::vector<Polyline> strokes, const InnerArea& area, double maxRoutePx,
                                   const TravelTest& canTravel);

// Sends the pen out and back, along a route inside the area, to every patch the strokes still miss where
// the brush can reach it. Returns whether it added any such trip.
bool TouchUp(std::vector<Polyline>& strokes, const Mask& region, const InnerArea& area, double radiusPx,
             double maxRoutePx, const TravelTest& canTravel);

}  // namespace levelart
