/*
 * Tweens Euler angles in world or local space. The single-axis methods go through OneAxis, which
 * builds a full triple and joins the path of the whole-triple ones: set _isLocal, let Start
 * measure the speed, then step in OnUpdate.
 */
#include "anim/VeyTweenRotationDriver.h"

#include "engine/core/Transform.h"

VeyTweenDriverBase& VeyTweenRotationDriver::DoEuler(glm::vec3 target, float duration) {
    _isLocal = false;
    return Start(target, duration);
}

VeyTweenDriverBase& VeyTweenRotationDriver::DoLocalEuler(glm::vec3 target, float duration) {
    _isLocal = true;
    return Start(target, duration);
}

VeyTweenDriverBase& VeyTweenRotationDriver::DoEulerX(float target, float duration) {
    return OneAxis(false, 0, target, duration);
}
VeyTweenDriverBase& VeyTweenRotationDriver::DoEulerY(float target, float duration) {
    return OneAxis(false, 1, target, duration);
}
VeyTweenDriverBase& VeyTweenRotationDriver::DoEulerZ(float target, float duration) {
    return OneAxis(false, 2, target, duration);
}
VeyTweenDriverBase& VeyTweenRotationDriver::DoLocalEulerX(float target, float duration) {
    return OneAxis(true, 0, target, duration);
}
VeyTweenDriverBase& VeyTweenRotationDriver::DoLocalEulerY(float target, float duration) {
    return OneAxis(true, 1, target, duration);
}
VeyTweenDriverBase& VeyTweenRotationDriver::DoLocalEulerZ(float target, float duration) {
    return OneAxis(true, 2, target, duration);
}

VeyTweenDriverBase& VeyTweenRotationDriver::OneAxis(bool local, int axis, float target, float duration) {
    // The space comes from the local argument, because _isLocal still holds the previous tween's
    // space until the Do call below sets it.
    _target = local ? transform().LocalEulerAngles() : transform().EulerAngles();
    // With angles (0, 350, 0), axis 1 and target 10 over 2 s, the speed is -170 per second, down
    // through 180.
    _target[axis] = target;
    return local ? DoLocalEuler(_target, duration) : DoEuler(_target, duration);
}

VeyTweenDriverBase& VeyTweenRotationDriver::Start(glm::vec3 target, float duration) {
    return Aim(Read(), target, duration, _target, _speed);
}

glm::vec3 VeyTweenRotationDriver::Read() const {
    return _isLocal ? transform().LocalEulerAngles() : transform().EulerAngles();
}

void VeyTweenRotationDriver::Write(glm::vec3 value) {
    if (_isLocal)
        transform().SetLocalEulerAngles(value);
    else
        transform().SetEulerAngles(value);
}

void VeyTweenRotationDriver::OnUpdate(float dt) {
    // Each step adds to the angles read back that frame, so the snap to _target, not the sum of
    // the steps, fixes the end value.
    StepToward(
        dt, _target, _speed, [this] { return Read(); }, [this](glm::vec3 value) { Write(value); });
}
