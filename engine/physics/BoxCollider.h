#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A solid box in the object's local space, turned and scaled with it. Rays that start inside miss it.
class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    glm::vec3 center{0.0f};  // local units
    glm::vec3 size{1.0f};

protected:
    [[nodiscard]] std::optional<RayContact> Intersect(const Ray& ray) const override;
};

}  // namespace engine
