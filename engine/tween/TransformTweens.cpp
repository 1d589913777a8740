/*
 * Turns each kind of transform motion into a tween started on the current context's runner.
 * Single-value changes go through StartValueTween, where the access object picks what is read and
 * written; jumps and paths have tween classes of their own. The returned handle can still change
 * easing, loops and completion before the first step.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

TweenHandle MoveTo(Transform& t, const glm::vec3& position, float duration) {
    return StartValueTween(t, position, duration, PositionAccess{Space::World});
}

TweenHandle LocalMoveTo(Transform& t, const glm::vec3& position, float duration) {
    return StartValueTween(t, position, duration, PositionAccess{Space::Local});
}

// The float target makes this a tween of one number, so it can run beside tweens that change x or
// z.
TweenHandle MoveYTo(Transform& t, float y, float duration) {
    return StartValueTween(t, y, duration, HeightAccess{});
}

TweenHandle ScaleTo(Transform& t, const glm::vec3& scale, float duration) {
    return StartValueTween(t, scale, duration, ScaleAccess{});
}

TweenHandle ScaleTo(Transform& t, float scale, float duration) {
    return ScaleTo(t, glm::vec3(scale), duration);
}

// The angles become a quaternion before the tween starts, so whole turns are lost: 370 degrees
// ends at the same orientation as 10.
TweenHandle RotateTo(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return StartValueTween(t, EulerToQuat(eulerDegrees), duration, RotationAccess{Space::World});
}

TweenHandle LocalRotateTo(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return StartValueTween(t, EulerToQuat(eulerDegrees), duration, RotationAccess{Space::Local});
}

TweenHandle JumpTo(Transform& t, const glm::vec3& position, float power, int jumps, float duration) {
    return TweenRunner::Current().Start<JumpTween>(t, position, power, jumps, duration, Space::World);
}

TweenHandle LocalJumpTo(Transform& t, const glm::vec3& position, float power, int jumps, float duration) {
    return TweenRunner::Current().Start<JumpTween>(t, position, power, jumps, duration, Space::Local);
}

// Setup copies the points, so the caller's vector may be a temporary.
TweenHandle PathTo(Transform& t, const std::vector<glm::vec3>& points, float duration) {
    return TweenRunner::Current().Start<PathTween>(t, points, duration, Space::World);
}

TweenHandle PathTo(Transform& t, const std::vector<glm::vec3>& points, float duration,
                   PathPointListener listener) {
    // The listener is copied, but its context is a bare pointer and must stay valid while the
    // tween can still report points.
    return TweenRunner::Current().Start<PathTween>(t, points, duration, Space::World, listener);
}

TweenHandle LocalPathTo(Transform& t, const std::vector<glm::vec3>& points, float duration) {
    return TweenRunner::Current().Start<PathTween>(t, points, duration, Space::Local);
}

}  // namespace engine::tween
