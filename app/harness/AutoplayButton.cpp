/*
 * Times how long a button's centre stays put from call to call, and hands that centre back as the
 * tap position once the wait is full.
 */
#include "app/harness/AutoplayButton.h"

#include "engine/render/Canvas.h"

namespace quillory {

std::optional<glm::vec2> SteadyTap::Ready(engine::GameObject* button, float dt, bool pressable) {
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !pressable || !button->ActiveInHierarchy()) {
        Reset();
        return std::nullopt;
    }
    glm::vec2 corners[4];
    rect->GetWorldCorners(corners);
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    // Measured from where the wait began, so a slow drift adds up and restarts it too.
    if (glm::distance(centre, at) > 0.5f) at = centre, seconds = 0;
    seconds += dt;
    if (seconds < ReadSeconds) return std::nullopt;
    Reset();
    return centre;
}

}  // namespace quillory
