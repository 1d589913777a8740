#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// A round brush: paints in `color` within `radius` world units of its object's position.
class PaintSphere final : public ComponentOf<PaintSphere> {
public:
    Color color = Color::White();
    float radius = 0.1f;
};

}  // namespace engine
