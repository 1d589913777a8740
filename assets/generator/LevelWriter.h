#pragma once
#include <string>
#include <vector>

#include "Geometry.h"
#include "Level.h"

namespace levelart {

struct PenPath {
    std::string color;
    std::vector<Polyline> strokes;
};

// Writes levels/<id>.json: name, brush radius, picture files and the pen paths.
void WriteLevelFile(const std::string& path, const LevelArt& level, const std::vector<PenPath>& paths);

// Writes levels/catalogue.json: level files by name and the playing order as 1-based indices.
void WriteCatalogue(const std::string& path, const std::vector<std::string>& playingOrder);

}  // namespace levelart
