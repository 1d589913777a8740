/*
 * Tweens an object's local scale, measuring the speed from the scale at the start and stepping
 * from the live one.
 */
#include "anim/VeyTweenScaleDriver.h"

#include "engine/core/Transform.h"

VeyTweenDriverBase& VeyTweenScaleDriver::DoScale(glm::vec3 target, float duration) {
    // From 1 to 2 in 0.3 s, each axis grows by about 3.33 per second.
    return Aim(transform().LocalScale(), target, duration, _target, _speed);
}

void VeyTweenScaleDriver::OnUpdate(float dt) {
    StepToward(
        dt, _target, _speed, [this] { return transform().LocalScale(); },
        [this](glm::vec3 value) { transform().SetLocalScale(value); });
}
