/*
 * Tweens a position in world or local space; _isLocal, set by the Do methods before Start, picks
 * the space that Read and Write share for the whole tween.
 */
#include "anim/VeyTweenPositionDriver.h"

#include "engine/core/Transform.h"

VeyTweenDriverBase& VeyTweenPositionDriver::DoMove(glm::vec3 target, float duration) {
    _isLocal = false;
    return Start(target, duration);
}

VeyTweenDriverBase& VeyTweenPositionDriver::DoLocalMove(glm::vec3 target, float duration) {
    _isLocal = true;
    return Start(target, duration);
}

VeyTweenDriverBase& VeyTweenPositionDriver::Start(glm::vec3 target, float duration) {
    // duration must be above 0: otherwise StepToward returns at once, with no move and no
    // completion.
    return Aim(Read(), target, duration, _target, _speed);
}

glm::vec3 VeyTweenPositionDriver::Read() const {
    return _isLocal ? transform().LocalPosition() : transform().Position();
}

void VeyTweenPositionDriver::Write(glm::vec3 value) {
    if (_isLocal)
        transform().SetLocalPosition(value);
    else
        transform().SetPosition(value);
}

void VeyTweenPositionDriver::OnUpdate(float dt) {
    // The position is re-read each frame, so a shift made by other code carries on until the final
    // snap.
    StepToward(
        dt, _target, _speed, [this] { return Read(); }, [this](glm::vec3 value) { Write(value); });
}
