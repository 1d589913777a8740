/*
 * Tests the ray against the ball in world space, without a LocalRay; a scale of (1, -3, 2) turns
 * radius 0.5 into 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

std::optional<RayContact> SphereCollider::Intersect(const Ray& ray) const {
    const glm::vec3 scale = glm::abs(transform().LossyScale());
    const float worldRadius = radius * std::max(scale.x, std::max(scale.y, scale.z));
    return IntersectSphere(ray.origin, ray.direction, transform().TransformPoint(center), worldRadius);
}

}  // namespace engine
