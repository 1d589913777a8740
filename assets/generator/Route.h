#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Geometry.h"
#include "Hatch.h"

namespace levelart {

struct Route {
    size_t target = 0;  // index into the targets
    Polyline points;    // from the start to the target, pixel coordinates
    double length = 0;
};

// The target nearest to `from` along a path through the allowed pixels, if one lies within maxLength.
// The path is straightened wherever `straight` allows a direct line.
std::optional<Route> NearestByRoute(const std::vector<std::uint8_t>& allowed, Vec2 from,
                                    const std::vector<Vec2>& targets, double maxLength,
                                    const TravelTest& straight);

}  // namespace levelart
