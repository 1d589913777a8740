#include "engine/physics/PlaneCollider.h"

#include "engine/core/Transform.h"

namespace engine {

std::optional<RayContact> PlaneCollider::Intersect(const Ray& ray) const {
    // Worked in world space: the rectangle's edges carry the scale, so a flattened object still has them.
    const glm::mat3 axes(transform().LocalToWorld());
    const glm::vec3 u = axes * glm::vec3(size.x * 0.5f, 0.0f, 0.0f);
    const glm::vec3 v = axes * glm::vec3(0.0f, 0.0f, size.y * 0.5f);
    return IntersectParallelogram(ray.origin, ray.direction, transform().TransformPoint(center), u, v);
}

}  // namespace engine
