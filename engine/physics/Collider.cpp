/*
 * Turns a shape's own intersection test into a full hit record, and enters colliders in the
 * context's registry on creation.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderRegistry.h"

namespace engine {

void Collider::OnCreate() {
    ColliderRegistry::Get().Add(*this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f)) return false;
    // The unit direction makes t a world distance; with a direction of length 2, t would come out
    // halved and pass maxDistance too easily.
    const Ray unit{ray.origin, ray.direction / length};
    const std::optional<RayContact> contact = Intersect(unit);
    if (!contact || contact->t > maxDistance) return false;
    hit.distance = contact->t;
    hit.point = unit.origin + contact->t * unit.direction;
    hit.normal = contact->normal;
    hit.collider = const_cast<Collider*>(this);
    hit.gameObject = &gameObject();
    hit.transform = &transform();
    return true;
}

}  // namespace engine
