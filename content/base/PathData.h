#pragma once
#include <utility>
#include <vector>

#include "content/PenColor.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quillory::Base {

// One level's paths as authored: a tree of scene objects under `LevelPath` (a child per path; under it either
// points, or strokes holding points), one brush radius, and the expected colour of each path by child index.
struct PathData {
    engine::Handle<engine::Transform> LevelPath;
    float Radius = 0;
    std::vector<PenColor> LevelColors;

    PathData() = default;
    PathData(engine::Handle<engine::Transform> levelPath, float radius, std::vector<PenColor> levelColors)
        : LevelPath(levelPath), Radius(radius), LevelColors(std::move(levelColors)) {}
};

}  // namespace Quillory::Base
