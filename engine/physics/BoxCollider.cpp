/*
 * Tests the ray in the object's local space, where the box is axis-aligned, then takes the normal
 * back to world space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

std::optional<RayContact> BoxCollider::Intersect(const Ray& ray) const {
    const std::optional<LocalRay> local = LocalRay::Into(transform(), ray);
    if (!local) return std::nullopt;
    // A negative size would swap the min and max corners; abs keeps them in order.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    std::optional<RayContact> contact =
        IntersectBox(local->origin, local->direction, center - half, center + half);
    if (contact) contact->normal = local->NormalToWorld(contact->normal);
    return contact;
}

}  // namespace engine
