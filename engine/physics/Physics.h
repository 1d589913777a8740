#pragma once
#include <limits>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

// Ray casts against the colliders of the current context.
namespace engine::Physics {

// Layer 2 ("Ignore Raycast") holds objects that casts should pass through unless they ask for it.
inline constexpr int IgnoreRaycastLayer = 2;
// Every layer but "Ignore Raycast": what a cast sees when it names no layers.
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
inline constexpr int AllLayers = ~0;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Whether `layer` is one of the layers in `mask` (one bit per layer, 0 to 31).
[[nodiscard]] constexpr bool LayerInMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}

// The nearest hit along the ray within maxDistance on the given layers, among enabled colliders of active
// objects. A solid collider (box, sphere) that the ray starts inside is not hit. On a tie the collider
// created first wins. `hit` is left alone when nothing is hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
             int layerMask = DefaultRaycastLayers);

// Every collider the ray meets, one hit each, nearest first.
[[nodiscard]] std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                                 int layerMask = DefaultRaycastLayers);

}  // namespace engine::Physics
