#pragma once
#include <limits>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/RayGeometry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

// A shape that ray casts can hit, placed by its object's world transform. Casts see it while it is enabled
// and its object is active, on the layers the cast asks for (the object's `layer`). Colliders in the
// templates scene are never created, so they are never hit; their live copies are.
class Collider : public Component {
public:
    // Where `ray` first meets this collider within maxDistance, whatever its layer or active state.
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

protected:
    void OnCreate() override;  // joins the context's ray casts
    // The shape's own test against a world ray with a unit direction: t is the world distance and the
    // normal is unit length in world space.
    [[nodiscard]] virtual std::optional<RayContact> Intersect(const Ray& ray) const = 0;
};

}  // namespace engine
