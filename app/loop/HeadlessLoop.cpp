/*
 * Runs the game in fixed steps without waiting on a clock. Each pass feeds the input, takes the
 * desktop keys and the pause, then ticks the game; the feed must come first so that keys it writes
 * act in the same frame. The clock is read only to report how long the run took.
 */
#include "app/loop/HeadlessLoop.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "app/platform/DesktopKeys.h"
#include "app/platform/SoundSummary.h"
#include "app/platform/StopSignal.h"
#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/render/ScreenCapture.h"

namespace quillory {

int RunHeadless(engine::Context& context, const Options& options, std::ostream& out, const InputFeed& feed) {
    if (!options.screenshot.empty())
        context.log.Warn("--screenshot needs a window: no frame is drawn with --headless");
    const auto start = std::chrono::steady_clock::now();
    long long frames = 0;
    PauseState pause;
    float fedSeconds = 0;
    while ((options.frames == 0 || frames < options.frames) && !StopRequested()) {
        const int fps = context.time.targetFrameRate > 0 ? context.time.targetFrameRate : 60;
        const float step = 1.0f / static_cast<float>(fps);
        // The feed gets the time since its last call: 0 on the first frame, then the previous
        // step, such as 1/60 s.
        if (feed) feed(context.input, std::exchange(fedSeconds, step));
        const DesktopKeys keys = TakeDesktopKeys(context.input);
        if (keys.quit) break;
        pause.TakeKeys(keys);
        const bool resumedByPress = pause.TakePress(context.input);
        ++frames;
        // Paused frames still count towards the limit. With no Tick, the input frame is closed
        // here, and the press that resumes the game does not reach it.
        if (pause.Paused() || resumedByPress) {
            context.input.EndFrame();
            continue;
        }
        context.Tick(step);
        auto& captures = context.Service<engine::ScreenCaptureRequests>().pending;
        for (const engine::ScreenCaptureRequest& capture : captures)
            context.log.Warn("no screen to capture in a headless run: " + capture.path);
        // Emptied each frame, or the same requests would be warned about again on the next.
        captures.clear();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char line[160];
    std::snprintf(line, sizeof line, "quillory: headless, %lld fixed steps (%.1f s of game time) in %.3f s\n",
                  frames, context.time.unscaledTime, seconds);
    out << line << "quillory: " << SoundSummary(engine::Audio::Get()) << "\n";
    return 0;
}

}  // namespace quillory
