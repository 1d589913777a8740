#pragma once
#include "app/platform/Options.h"

namespace engine {
class Context;
}

namespace quillory {

// Assembles the game in `context`: its templates, managers and first scene, as the options ask (level,
// autoplay). Called once, after the platform has set the screen size. False, with the reason logged, when
// the game cannot start (missing content, say); the executable then exits with status 1.
bool BuildGame(engine::Context& context, const Options& options);

}  // namespace quillory
