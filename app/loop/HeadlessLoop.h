#pragma once
#include <ostream>

#include "app/platform/InputFeed.h"
#include "app/platform/Options.h"

namespace engine {
class Context;
}

namespace quillory {

// Runs the built game without a window: fixed steps of 1/60 s (or the game's target rate), as fast as they
// go, for `options.frames` frames (until stopped when 0). Says on `out` what it ran. Returns the exit status.
// `feed`, when given, writes each frame's input; the desktop's keys act as in a window: Ctrl+Q quits, Esc
// pauses (frames pass, game time stands still) and resumes.
int RunHeadless(engine::Context& context, const Options& options, std::ostream& out,
                const InputFeed& feed = {});

}  // namespace quillory
