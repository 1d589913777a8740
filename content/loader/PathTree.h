#pragma once
#include <string>

#include "content/loader/LevelFile.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

// Lays a level's paths out as scene objects under `parent`, the way the path catalogue reads them:
//   <rootName>          one per level
//     Path k            one per path, in file order
//       Point i         the points, when the path has one stroke
//       Stroke s        or one per stroke, each holding its points
// Sheet point (x, y) lies at local (x, 0, y) under `parent`, so world positions follow the sheet's anchor.
engine::Transform& BuildPathTree(engine::Scene& scene, engine::Transform& parent, const LevelSource& level,
                                 const std::string& rootName);
