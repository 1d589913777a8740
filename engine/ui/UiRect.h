#pragma once
#include <glm/glm.hpp>

namespace engine {

// A rectangle in some 2D space: its lower-left corner and its size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    [[nodiscard]] glm::vec2 Max() const { return min + size; }
    [[nodiscard]] glm::vec2 Center() const { return min + size * 0.5f; }
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

}  // namespace engine
