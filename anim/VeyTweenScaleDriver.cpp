/*
 * Changes the local scale at a constant speed, so 1 to 2 in 0.3 seconds grows by about 3.33 per
 * second, then snaps and runs the completion.
 */
#include "anim/VeyTweenScaleDriver.h"

#include "engine/core/Transform.h"

VeyTweenDriverBase& VeyTweenScaleDriver::DoScale(glm::vec3 target, float duration) {
    tweenDuration = duration;
    _target = target;
    _speed = (target - transform().LocalScale()) / duration;
    return *this;
}

void VeyTweenScaleDriver::OnUpdate(float dt) {
    if (tweenDuration <= 0) return;
    engine::Transform& t = transform();
    t.SetLocalScale(t.LocalScale() + _speed * dt);
    if (!CountDown(dt)) return;
    t.SetLocalScale(_target);
    InvokeCompleteAction();
}
