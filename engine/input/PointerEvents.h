#pragma once
#include <glm/glm.hpp>

#include "engine/core/Context.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class GameObject;

// Pointer events on colliders, seen through the main camera (Camera::Main()).
// - Press: a ray from the main camera through where the pointer went down (on the layers the camera draws,
//   except "Ignore Raycast") picks the nearest collider; its object, or else its nearest parent that has a
//   pointer handler, becomes the pressed object, and its IPointerDownHandler components get OnPointerDown.
// - Held: from the frame after the press, every frame the pointer stays down, moved or not, the pressed
//   object's IDragHandler components get OnDrag.
// - Release: its IPointerUpHandler components get OnPointerUp wherever the pointer is then.
// Drag and release events arrive whatever the press handlers did with the press. A pressed object that is
// destroyed or deactivated ends the press quietly. A press over a user-interface element (EventSystem)
// selects that element and reaches no collider; any other press clears the selection.
// Stepped in FramePhase::Pointer, before start hooks and updates (engine/FrameSystems.h adds it).
class PointerEvents final : public FrameSystem {
public:
    PointerEvents();
    // The current context's pointer events.
    static PointerEvents& Get();

    // The object receiving the press in progress, or null.
    [[nodiscard]] GameObject* PressedObject() const;

    void Step(float dt) override;

private:
    void Press(const glm::vec2& position);
    void Drag(const glm::vec2& position);
    void Release(const glm::vec2& position);
    // Null, and the press forgotten, once the pressed object is gone or inactive.
    GameObject* StillPressed();
    PointerEventData EventAt(const glm::vec2& position);

    Handle<GameObject> pressed;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    glm::vec3 pressWorldPosition{0.0f};
};

}  // namespace engine
