/*
 * Runs the image's colour from the value read at the start to a target, channel by channel. DoFade
 * is DoColor with a target that differs from the current colour only in alpha, so both share the
 * same state and a later call replaces the earlier one.
 */
#include "anim/VeyTweenColorDriver.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace {
glm::vec4 ToVec(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
engine::Color ToColor(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}
}  // namespace

engine::Image& VeyTweenColorDriver::image() {
    if (engine::Image* live = _image.Get()) return *live;
    engine::Image* found = GetComponent<engine::Image>();
    if (!found) throw std::runtime_error("VeyTweenColorDriver: '" + gameObject().name + "' has no Image");
    _image = found;
    return *found;
}

VeyTweenDriverBase& VeyTweenColorDriver::DoColor(engine::Color target, float duration) {
    tweenDuration = duration;
    _target = target;
    _targetColor = ToVec(target);
    _nowColor = ToVec(image().color);
    _speed = (_targetColor - _nowColor) / duration;
    return *this;
}

VeyTweenDriverBase& VeyTweenColorDriver::DoFade(float targetFade, float duration) {
    engine::Color target = image().color;
    target.a = targetFade;
    return DoColor(target, duration);
}

void VeyTweenColorDriver::OnUpdate(float dt) {
    if (tweenDuration <= 0) return;
    engine::Image& img = image();
    // Steps from the driver's own colour; for alpha 1 to 0 in 0.3 seconds, a frame of 0.03 takes
    // off 0.1.
    _nowColor += _speed * dt;
    img.color = ToColor(_nowColor);
    if (!CountDown(dt)) return;
    img.color = ToColor(_targetColor);
    InvokeCompleteAction();
}
