/*
 * Tweens a UI rectangle's anchored position: the Do methods record target and speed through Aim,
 * and OnUpdate gives StepToward a reader and a writer for the live position.
 */
#include "anim/VeyTweenAnchorPosDriver.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

engine::RectTransform& VeyTweenAnchorPosDriver::rectTransform() {
    // A handle that no longer resolves falls through to a new lookup.
    if (engine::RectTransform* live = _rectTransform.Get()) return *live;
    engine::RectTransform* found = GetComponent<engine::RectTransform>();
    if (!found)
        throw std::runtime_error("VeyTweenAnchorPosDriver: '" + gameObject().name + "' has no RectTransform");
    _rectTransform = found;
    return *found;
}

VeyTweenDriverBase& VeyTweenAnchorPosDriver::DoAnchorPos(glm::vec2 target, float duration) {
    return Aim(rectTransform().AnchoredPosition(), target, duration, _target, _speed);
}

VeyTweenDriverBase& VeyTweenAnchorPosDriver::DoAnchorPosY(float targetY, float duration) {
    // x is held at its present value, so its speed is 0: from (10, 20) to y 50 in 2 s gives (0,
    // 15) per second.
    _target = {rectTransform().AnchoredPosition().x, targetY};
    return DoAnchorPos(_target, duration);
}

VeyTweenDriverBase& VeyTweenAnchorPosDriver::DoAnchorPosX(float targetX, float duration) {
    _target = {targetX, rectTransform().AnchoredPosition().y};
    return DoAnchorPos(_target, duration);
}

void VeyTweenAnchorPosDriver::OnUpdate(float dt) {
    StepToward(
        dt, _target, _speed, [this] { return rectTransform().AnchoredPosition(); },
        [this](glm::vec2 value) { rectTransform().SetAnchoredPosition(value); });
}
