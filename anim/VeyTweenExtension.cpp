/*
 * Starts scale and fade tweens on an object through one driver per property, so a second call
 * redirects the running tween instead of competing with it.
 */
#include "anim/VeyTweenExtension.h"

#include "anim/VeyTweenColorDriver.h"
#include "anim/VeyTweenScaleDriver.h"
#include "engine/core/GameObject.h"

namespace {
template <class Driver>
Driver& DriverOn(engine::GameObject& object) {
    if (Driver* found = object.GetComponent<Driver>()) return *found;
    return object.AddComponent<Driver>();
}
}  // namespace

VeyTweenDriverBase& VeyTweenExtension::VeyTweenDoScale(engine::Transform& originTrans, glm::vec3 target,
                                                       float duration) {
    auto& driver = DriverOn<VeyTweenScaleDriver>(originTrans.gameObject());
    driver.DoScale(target, duration);
    // Clearing comes before the caller can chain OnComplete on the result, so only the action of
    // an earlier start is lost.
    return driver.ClearCompleteAction();
}

VeyTweenDriverBase& VeyTweenExtension::VeyTweenDoFade(engine::Image& originTrans, float target,
                                                      float duration) {
    auto& driver = DriverOn<VeyTweenColorDriver>(originTrans.gameObject());
    driver.DoFade(target, duration);
    return driver.ClearCompleteAction();
}
