#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A solid ball around a local centre. It stays round under uneven scale: the radius grows with the largest
// of the object's world scale factors. Rays that start inside miss it.
class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
public:
    glm::vec3 center{0.0f};  // local units
    float radius = 0.5f;

protected:
    [[nodiscard]] std::optional<RayContact> Intersect(const Ray& ray) const override;
};

}  // namespace engine
