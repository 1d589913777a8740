#pragma once
#include <functional>

#include "engine/core/Input.h"

namespace quillory {

// Input written into the engine's Input before each tick, beside what the platform writes there (a test's
// input script). Called once a frame with the seconds of game time since its last call; while the game is
// paused the loop passes the time the pause lasted instead.
using InputFeed = std::function<void(engine::Input& input, float seconds)>;

}  // namespace quillory
