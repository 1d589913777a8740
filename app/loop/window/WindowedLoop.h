#pragma once
#include <chrono>
#include <functional>
#include <ostream>

#include "app/platform/InputFeed.h"
#include "app/platform/Options.h"

namespace engine {
class Context;
}

namespace quillory {

// Opens the window, builds the game and runs it frame by frame until the window closes (or the frames asked
// for are done): whole fixed steps of the time that passed, as many as are due; paused while minimised or in
// the background; screen captures written after drawing. With a frame limit, reports the frame rate on
// `out`. Returns 1 with one line on stderr when there is no display, no window or no OpenGL 3.3; after a run
// it does not return: the window is hidden and the process ends at once with the status `atExit` gives (0
// without one; the saves are already written). `feed`, when given, writes its input after the window's own
// events of each frame.
int RunWindowed(engine::Context& context, const Options& options,
                std::chrono::steady_clock::time_point launched, std::ostream& out,
                const std::function<int()>& atExit = {}, const InputFeed& feed = {});

}  // namespace quillory
