#pragma once
#include <vector>

#include "LevelWriter.h"

namespace levelart {

// The game drops a pen on the first path, by index, that has a point within 0.5 units of the spot under
// it, so a path can only be picked where it lies clear of every lower path.
constexpr double kPickUnits = 0.5;
// Clearance that leaves a finger some room around a spot: what each path should offer somewhere.
constexpr double kComfortUnits = 0.75;

// How each path of a level can be reached, the paths taken in the order given.
struct Reach {
    double best = 0;  // over its points, the largest distance to the nearest point of a path before it
    std::vector<Vec2> spots;  // its points at least kComfortUnits from the paths before it
};
std::vector<Reach> MeasureReach(const std::vector<PenPath>& paths);

// An order of the paths (indices into `paths`) in which the least reachable path is as reachable as it
// can be: small regions tucked among others come first, wide ones last. Ties keep the given order.
std::vector<size_t> ReachableOrder(const std::vector<PenPath>& paths);

}  // namespace levelart
