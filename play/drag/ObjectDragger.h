#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Quillory::Mono {

// Base of a scene object the player drags with the pointer: turns the pointer into a target point on a
// horizontal plane. The handlers come from the pointer events on the object's collider.
class ObjectDragger : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    float height = -1.0f;  // authored, -1..3: world Y of the plane the target point lies on

    void OnPointerDown(const engine::PointerEventData& eventData) override = 0;
    void OnDrag(const engine::PointerEventData& eventData) override = 0;
    void OnPointerUp(const engine::PointerEventData& eventData) override = 0;

    // Where the dragged object heads for: seen through the main camera, a tenth of the screen height above
    // the pointer (so the finger does not hide it), on the plane y = height. Without a main camera, or with
    // one looking horizontally, the object's own position.
    [[nodiscard]] glm::vec3 GetPoint() const;
};

}  // namespace Quillory::Mono
