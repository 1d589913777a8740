#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"

namespace engine {

void Button::OnUpdate(float /*dt*/) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    glm::vec2 corners[4];
    rect->GetWorldCorners(corners);
    ScreenRect area{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        area.min = glm::min(area.min, c);
        area.max = glm::max(area.max, c);
    }
    // Claimed for the next frame's pointer events, which run before the per-frame steps.
    EventSystem::Get().SetHitRect(*this, area, 10);

    const Input& input = Context::Current().input;
    const bool over = rect->ContainsScreenPoint(input.pointerPosition);
    if (input.pointerPressed) pressedOnMe = over && interactable;
    if (input.pointerReleased) {
        const bool click = pressedOnMe && over && interactable;
        pressedOnMe = false;
        if (click && onClick) onClick();
    }
}

void Button::OnDestroy() {
    if (Context::HasCurrent()) EventSystem::Get().Remove(*this);
}

}  // namespace engine
