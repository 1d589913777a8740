#pragma once
#include <vector>

#include "Coverage.h"
#include "Level.h"
#include "LevelWriter.h"
#include "Palette.h"
#include "Reachability.h"
#include "RegionMap.h"

namespace levelart {

struct BuiltPaths {
    RegionMap regions;               // what shows where in the finished picture
    std::vector<PenPath> paths;      // one per coloured layer, in pen order (see ReachableOrder)
    std::vector<Coverage> coverage;  // matching paths
    std::vector<Reach> reach;        // matching paths
};

// Works out what of each coloured layer stays visible under the later ones and plans its pen path so
// that its paint keeps off everything else that shows, whatever order the pens run in. The paths are
// then ordered so that each can be picked out from those before it.
// Throws when a layer names a pen colour the palette lacks or is hidden entirely.
BuiltPaths BuildPaths(const LevelArt& level, const Palette& palette);

}  // namespace levelart
