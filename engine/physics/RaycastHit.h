#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Transform;

// Where a ray met a collider. The pointers are valid for the frame of the cast.
struct RaycastHit {
    glm::vec3 point{0.0f};               // world space
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit, world space, facing back along the ray
    float distance = 0;                  // from the ray's origin, world units
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Transform* transform = nullptr;    // and its transform
};

}  // namespace engine
