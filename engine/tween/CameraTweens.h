#pragma once
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// The camera's vertical field of view, in degrees.
TweenHandle FieldOfViewTo(Camera& camera, float degrees, float duration);

}  // namespace engine::tween
