#pragma once
#include <glm/glm.hpp>

namespace engine {

class GameObject;

// What a pointer handler is told. Screen positions are pixels with the origin at the bottom left.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};          // movement since the previous event of this press (zero on the press)
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec3 pressWorldPosition{0.0f};   // where the press ray met the collider
    GameObject* pressedObject = nullptr;  // the object whose handlers receive this press
};

}  // namespace engine
