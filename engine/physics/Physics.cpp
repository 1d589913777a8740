/*
 * Runs a ray against the registry's colliders, filtering by active state and layer before the
 * costlier shape test; one query keeps the nearest hit, the other collects and sorts them all.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderRegistry.h"

namespace engine::Physics {
namespace {

// Calls found(const RaycastHit&) for every collider the cast may see and the ray meets.
template <class Found>
void CastEach(const Ray& ray, float maxDistance, int layerMask, Found&& found) {
    ColliderRegistry::Get().ForEach([&](Collider& collider) {
        if (!collider.IsActiveAndEnabled() || !LayerInMask(collider.gameObject().layer, layerMask)) return;
        RaycastHit hit;
        if (collider.Raycast(ray, hit, maxDistance)) found(hit);
    });
}

}  // namespace

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool any = false;
    CastEach(ray, maxDistance, layerMask, [&](const RaycastHit& candidate) {
        // Of two hits at distance 3, the earlier collider's stays. `any` guards the first
        // comparison, because the caller's hit may hold any distance on entry.
        if (any && candidate.distance >= hit.distance) return;
        hit = candidate;
        any = true;
    });
    return any;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    CastEach(ray, maxDistance, layerMask, [&](const RaycastHit& candidate) { hits.push_back(candidate); });
    // A stable sort leaves equal distances in creation order, in line with the tie rule of
    // Raycast.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine::Physics
