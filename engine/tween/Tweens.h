#pragma once
// The tweening library, all of it for game code:
//
//   using namespace engine::tween;
//   MoveTo(pen.transform(), slot, 1.0f).OnComplete([&] { RotateTo(pen.transform(), {-90, 0, 0}, 1.0f); });
//   TweenHandle pulse = FadeTo(line, "_Color", 0.5f, 1.0f).SetLoops(-1, LoopType::Yoyo);
//   pulse.Kill();  // stays where it is, no completion
//
// - A tween that names no easing uses OutQuad (DefaultEase).
// - Tweens run on scaled game time, stepped once a frame in the Tweens phase by the context's TweenRunner.
//   A tween made before that phase takes its first step in the same frame; one made during it (from a
//   completion action) starts on the next frame.
// - The start value is read at the first step, not when the tween is made, so tweens chained through
//   completion actions carry on from each other.
// - Tweens on one target do not stop each other: all apply, in the order they were made.
// - A tween holds a handle to its target and ends quietly (no write, no completion) once it is gone. It keeps
//   running while its object is inactive.
#include "engine/tween/CameraTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweens.h"
