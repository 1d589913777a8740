#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// Tweens of a transform. Each starts from the transform's value when it first steps, and ends quietly
// if the transform's object is destroyed.

TweenHandle MoveTo(Transform& t, const glm::vec3& position, float duration);       // world position
TweenHandle LocalMoveTo(Transform& t, const glm::vec3& position, float duration);  // local position
TweenHandle MoveYTo(Transform& t, float y, float duration);                        // world height only

TweenHandle ScaleTo(Transform& t, const glm::vec3& scale, float duration);  // local scale
TweenHandle ScaleTo(Transform& t, float scale, float duration);             // the same on all axes

// Turns the shortest way to the rotation of the Euler angles (degrees, the engine's order).
TweenHandle RotateTo(Transform& t, const glm::vec3& eulerDegrees, float duration);       // world
TweenHandle LocalRotateTo(Transform& t, const glm::vec3& eulerDegrees, float duration);  // local

// Hops `jumps` times, each rising by `power` (along Y), landing on `position` at the end.
TweenHandle JumpTo(Transform& t, const glm::vec3& position, float power, int jumps, float duration);
TweenHandle LocalJumpTo(Transform& t, const glm::vec3& position, float power, int jumps, float duration);

// From where the transform stands through every point in turn, in straight lines at constant speed.
TweenHandle PathTo(Transform& t, const std::vector<glm::vec3>& points, float duration);       // world points
TweenHandle LocalPathTo(Transform& t, const std::vector<glm::vec3>& points, float duration);  // local points
// The same in world points, telling `listener` of each point as it is passed.
TweenHandle PathTo(Transform& t, const std::vector<glm::vec3>& points, float duration,
                   PathPointListener listener);

}  // namespace engine::tween
