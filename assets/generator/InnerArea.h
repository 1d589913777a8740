#pragma once
#include <cstdint>
#include <vector>

#include "Hatch.h"
#include "Mask.h"

namespace levelart {

// Where the brush centre may go inside a region so that its paint stays inside an allowance,
// as a signed field (positive where the brush fits with a pixel to spare) and as components.
struct InnerArea {
    std::vector<float> field;  // room left for the brush centre, px
    Components parts;          // field > 0: the area the hatch scans and the border loops trace
    Components reach;          // field > -kTravelTolerancePx: where the pen may travel while painting
};

// How far the pen may stray past the traced border while it paints, px; it still stays within the
// allowance there, only without the spare pixel.
constexpr float kTravelTolerancePx = 1.0f;

// The brush centre stays on the region and keeps radiusPx clear of everything outside the first
// allowance; each later, wider one lets it closer to the edge near a thin part or a sharp corner that the
// earlier ones leave bare.
InnerArea BrushArea(const Mask& region, const std::vector<Mask>& allowances, double radiusPx);

// The pen may travel straight between two points while it stays in one piece of the reach.
TravelTest TravelInside(const InnerArea& area);
// The same rule as a pixel mask, for routes that bend.
std::vector<std::uint8_t> TravelMask(const InnerArea& area);

}  // namespace levelart
