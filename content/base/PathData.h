#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "content/PenColor.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quillory::Base {

// One level's paths as authored, one brush radius, and the expected colour of each path by its index. The
// points are either a tree of scene objects under `LevelPath` (a child per path; under it either points, or
// strokes holding points), or, for a level read from its file, three flat arrays: every point's world
// position in drawing order, where each stroke's points end, and where each path's strokes end. A level file
// makes no scene objects: nothing reads its points as objects.
struct PathData {
    engine::Handle<engine::Transform> LevelPath;
    float Radius = 0;
    std::vector<PenColor> LevelColors;
    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> strokeEnds;  // one past each stroke's last point, in `points`
    std::vector<std::uint32_t> pathEnds;    // one past each path's last stroke, in `strokeEnds`

    PathData() = default;
    PathData(engine::Handle<engine::Transform> levelPath, float radius, std::vector<PenColor> levelColors)
        : LevelPath(levelPath), Radius(radius), LevelColors(std::move(levelColors)) {}
};

}  // namespace Quillory::Base
