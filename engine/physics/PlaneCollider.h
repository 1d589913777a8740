#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A flat rectangle in the object's local XZ plane (a desk, a sheet of paper), hit from either side; the
// hit normal faces the side the ray came from. A zero Y scale, common for flat objects, is fine.
class PlaneCollider final : public ComponentOf<PlaneCollider, Collider> {
public:
    glm::vec3 center{0.0f};  // local units
    glm::vec2 size{1.0f};    // along local X and local Z

protected:
    [[nodiscard]] std::optional<RayContact> Intersect(const Ray& ray) const override;
};

}  // namespace engine
