#pragma once
#include <cstdint>
#include <vector>

#include "Hatch.h"
#include "Mask.h"

namespace levelart {

// A region with its border eaten away, as a signed field (positive inside) and as components,
// plus what the pen needs to know to travel inside the region.
struct InnerArea {
    std::vector<float> field;        // distance to the region's edge less the inset, px
    Components parts;                // where the field is positive: the area the hatch scans
    std::vector<float> distance;     // to the region's edge, px
    Components regionParts;          // the region's own pieces
    std::vector<float> insetOfPart;  // how far each piece was shrunk, px
};

// Shrinks each part of the region by insetPx, or less where a part is too thin for that.
InnerArea ShrinkRegion(const Mask& region, double insetPx);

// The pen may travel where it stays at least half its inset inside one part of the region.
TravelTest TravelInside(const InnerArea& area);
// The same rule as a pixel mask, for routes that bend.
std::vector<std::uint8_t> TravelMask(const InnerArea& area);
// The pen may reach into a thin spot (a knot, a tip) along any straight line that stays in the region.
bool StaysInRegion(const InnerArea& area, Vec2 from, Vec2 to);

}  // namespace levelart
