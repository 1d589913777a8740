#pragma once
#include "app/game/Game.h"
#include "app/platform/Options.h"

namespace quillory {

// The testers' harness in the game, as the options ask: the autoplay first in the pointer phase, and the
// state report's sections once the game is built. The loop hands these to BuildGame.
[[nodiscard]] GameHooks HarnessHooks(const Options& options);

}  // namespace quillory
