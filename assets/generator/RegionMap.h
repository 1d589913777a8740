#pragma once
#include <vector>

#include "Level.h"
#include "Mask.h"

namespace levelart {

// What shows at each pixel of the finished picture: a path's region, a paper-white detail or bare paper.
struct RegionMap {
    static constexpr int kBackground = -1;
    static constexpr int kPaper = -2;

    std::vector<int> label = std::vector<int>(size_t(kPicturePx) * kPicturePx, kBackground);
    int paths = 0;  // labels 0 .. paths - 1 are paths, in layer order until renumbered

    [[nodiscard]] Mask RegionOf(int path) const;
    // Gives path order[i] the label i.
    void Renumber(const std::vector<size_t>& order);
};

// Lays the level's layers down in order; a later layer, and a layer's own paper details, hide what
// lies under them.
RegionMap MapRegions(const LevelArt& level);

// How far paint may spill past a region's edge, px, by what lies beyond it.
struct Slack {
    double regions = 0;  // another path's region
    double details = 0;  // a paper-white detail
    double paper = 0;    // bare paper
};

// Where path `path` may leave paint: its own region, plus what lies within the slack of it.
Mask PaintAllowance(const RegionMap& map, int path, const Slack& slack);

}  // namespace levelart
