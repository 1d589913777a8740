#pragma once
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "content/PenColor.h"

namespace Quillory::Base {

// One stroke: world positions in drawing order.
using Stroke = std::vector<glm::vec3>;

// One path of a level: its strokes in drawing order, the brush radius and the colour it expects.
struct Path {
    std::vector<Stroke> pathPositions;
    float radius = 0;
    PenColor penColor = PenColor::Transparent;

    Path() = default;
    Path(std::vector<Stroke> pathPositions_, float radius_, PenColor penColor_)
        : pathPositions(std::move(pathPositions_)), radius(radius_), penColor(penColor_) {}
};

}  // namespace Quillory::Base
