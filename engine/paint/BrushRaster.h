#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// One step of a round brush, in texel coordinates: x right, y up, texel centres at +0.5.
struct BrushStroke {
    glm::vec2 from{0.0f}, to{0.0f};
    float radius = 0.0f;
    Color32 color;
};

// Paints the capsule swept by the brush from `from` to `to` (a disc when they are equal), with about one
// texel of anti-aliased edge. Texels well inside become exactly the brush colour; edge texels mix towards it
// by coverage in premultiplied alpha, which is "over" for an opaque brush, while a translucent brush lays an
// even layer that does not build up where segments overlap. Clipped to the texture; non-finite input or a
// radius of 0 or less paints nothing. Marks the changed rectangle dirty and returns it (empty if none).
IntRect PaintCapsule(Texture& texture, const BrushStroke& stroke);

}  // namespace engine
