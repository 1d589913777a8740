#pragma once
#include <vector>

#include "Coverage.h"
#include "Level.h"
#include "LevelWriter.h"
#include "Palette.h"

namespace levelart {

struct BuiltPaths {
    std::vector<PenPath> paths;      // one per coloured layer, in layer order
    std::vector<Coverage> coverage;  // matching paths
};

// Works out what of each coloured layer stays visible under the later ones and plans its pen path.
// Throws when a layer names a pen colour the palette lacks.
BuiltPaths BuildPaths(const LevelArt& level, const Palette& palette);

}  // namespace levelart
