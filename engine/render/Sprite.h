#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture with a pivot, as images and pictures use it.
struct Sprite {
    TexturePtr texture;
    glm::vec4 rect{0.0f};         // x, y, width, height in texels
    glm::vec2 pivot{0.5f, 0.5f};  // normalised within the rectangle
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in texels (left, bottom, right, top): sliced images keep these edges unstretched.
    glm::vec4 border{0.0f};

    [[nodiscard]] bool HasBorder() const {
        return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    }

    [[nodiscard]] static std::shared_ptr<Sprite> Whole(TexturePtr texture, float pixelsPerUnit = 100.0f,
                                                       glm::vec2 pivot = {0.5f, 0.5f}) {
        auto s = std::make_shared<Sprite>();
        s->rect = {0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
        s->texture = std::move(texture);
        s->pivot = pivot;
        s->pixelsPerUnit = pixelsPerUnit;
        return s;
    }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
