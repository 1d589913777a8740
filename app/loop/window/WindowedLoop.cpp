#include "app/loop/window/WindowedLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

#include "app/game/Game.h"
#include "app/harness/Harness.h"
#include "app/platform/DesktopKeys.h"
#include "app/platform/FrameClock.h"
#include "app/platform/PauseOverlay.h"
#include "app/platform/PictureRate.h"
#include "app/platform/SoundSummary.h"
#include "app/platform/StopSignal.h"
#include "content/loader/ImageFile.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlHaptics.h"
#include "engine/backend/SdlMixerAudio.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/TtfText.h"
#include "engine/core/Context.h"
#include "engine/core/TaskLaunch.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ScreenCapture.h"

namespace quillory {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// What a run with a frame limit reports.
struct RunMeter {
    long long frames = 0;
    long long drawnFrames = 0;     // the rest showed an unchanged picture
    double drawSeconds = 0;        // Render + read-backs + present
    double firstFrameSeconds = 0;  // launch to the first frame on screen
    long long texelsAfterFirst = 0;
    long long maxTexels = 0;
};

// Said once the file is whole on disk, not before: a failed capture leaves no file and one error.
bool WriteCapture(engine::GlRenderer& renderer, const engine::Viewport& view, const std::string& path,
                  engine::Log& log) {
    std::string error;
    if (engine::WritePng(renderer.ReadPixels(view), path, error)) {
        log.Info("screen captured to " + path);
        return true;
    }
    log.Error("screen capture failed: " + error);
    return false;
}

// The devices go with SDL: the game keeps silent stand-ins for whatever it says after the window is gone.
struct DevicesBack {
    ~DevicesBack() {
        engine::Haptics::Get().SetBackend(std::make_shared<engine::RecordingHapticBackend>(false));
        engine::Audio::Get().SetBackend(std::make_shared<engine::SilentAudioBackend>());
    }
};

// The game's own icon on the window (the desktop's default without it).
void SetWindowIcon(engine::SdlPlatform& platform, const std::string& assets, engine::Log& log) {
    std::string error;
    if (const engine::TexturePtr icon =
            LoadPng(std::filesystem::path(assets) / "icons" / "quillory-128.png", &error))
        platform.SetIcon(*icon);
    else
        log.Warn("the window has no icon: " + error);
}

}  // namespace

int RunWindowed(engine::Context& context, const Options& options, Clock::time_point launched,
                std::ostream& out, const std::function<int()>& atExit, const InputFeed& feed) {
    std::string error;
    const auto cannotOpen = [&error] {
        const bool noDisplay = error.starts_with("no display");
        std::cerr << "quillory: " << error << (noDisplay ? "; use --headless to run without a window" : "")
                  << "\n";
        return 1;
    };
    // SDL first, while the game has no thread of its own: its start may fork a helper process.
    if (!engine::SdlPlatform::StartVideo(error)) return cannotOpen();
    // The interface's pictures decode and fontconfig looks for the font while the window and its GL
    // context open.
    PrepareGame(context, options);
    std::future<std::string> fontPath = std::async(engine::TaskLaunch, [font = options.font] {
        return font.empty() ? engine::TtfText::DefaultFontPath() : font;
    });
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    auto platform = engine::SdlPlatform::Open(window, context.Prefs(), error);
    if (!platform) return cannotOpen();
    SetWindowIcon(*platform, options.assets, context.log);
    platform->SetSafeInsets(options.safeArea[0], options.safeArea[1], options.safeArea[2],
                            options.safeArea[3]);
    auto renderer = engine::GlRenderer::Create(error);
    if (!renderer) {
        std::cerr << "quillory: " << error << "\n";
        return 1;
    }
    char ready[48];
    std::snprintf(ready, sizeof ready, ", ready %.0f ms after launch", 1000.0 * SecondsSince(launched));
    context.log.Info(engine::GlRenderer::Describe() + ", SDL video driver " + platform->VideoDriver() +
                     ready);
    renderer->SetFont(fontPath.get(), context.log);
    const DevicesBack devicesBack;
    engine::Haptics::Get().SetBackend(std::make_shared<engine::SdlHaptics>());
    if (auto audio = engine::SdlMixerAudio::Open(context.log))
        engine::Audio::Get().SetBackend(std::move(audio));

    context.screen = platform->ViewScreen();
    if (!BuildGame(context, options, HarnessHooks(options))) {
        std::cerr << "quillory: the game could not be built (see the log above)\n";
        return 1;
    }

    PauseOverlay overlay(context.scene);
    PauseState pause;
    FrameClock clock;
    FramePacer pacer;
    RunMeter meter;
    const Clock::time_point loopStart = Clock::now();
    const auto now = [&] { return SecondsSince(loopStart); };
    const auto draw = [&] {
        const engine::Viewport view = platform->View();
        renderer->Render(context, view, platform->DrawableSize().x, platform->DrawableSize().y);
        return view;
    };
    clock.StartWithStepDue(now(),
                           1.0 / (context.time.targetFrameRate > 0 ? context.time.targetFrameRate : 60));
    int pauseShown = 0;  // 0 not shown, 1 by the player, 2 by the window
    // What the feed is told: the steps ticked since it was last called, or while paused the time since.
    // A frame that ticked nothing does not call it, so each of its steps reaches at least one tick.
    float fedSeconds = -1;
    PictureRate pictures;
    double fedAt = now();
    while (!StopRequested()) {
        if (!platform->PumpEvents(context.input)) break;
        if (feed && fedSeconds != 0) {
            feed(context.input, fedSeconds >= 0 ? fedSeconds : static_cast<float>(now() - fedAt));
            fedSeconds = -1;
            fedAt = now();
        }
        const DesktopKeys keys = TakeDesktopKeys(context.input);
        if (keys.quit) break;
        if (keys.toggleFullscreen) platform->SetFullscreen(!platform->Fullscreen());
        pause.TakeKeys(keys);
        pause.SetWindowAway(platform->Paused());
        if (pause.TakePress(context.input)) {
            context.input.EndFrame();  // the click was the card's
            continue;
        }
        if (pause.Paused()) {
            // Game time stands still: no ticks, and the card says why until the player is back.
            const int wanted = pause.ByPlayer() ? 1 : 2;
            if (pauseShown != wanted || platform->TakeRedraw() || platform->TakeExposed()) {
                if (pauseShown == 0) engine::Audio::Get().StopLoops();
                overlay.Show(true, pause.ByPlayer());
                pauseShown = wanted;
                context.screen = platform->ViewScreen();
                if (!platform->Minimised()) {
                    draw();
                    platform->Present();
                }
            }
            context.input.EndFrame();  // keys and presses of a paused moment are used up here
            platform->WaitForEvents(100);
            continue;
        }
        if (pauseShown) {
            overlay.Show(false, false);
            pauseShown = 0;
            clock.Restart(now());
        }
        context.screen = platform->ViewScreen();
        // Whole fixed steps, as headless: the same seed and the same input replay the same run.
        const int fps = context.time.targetFrameRate > 0 ? context.time.targetFrameRate : 60;
        const int steps = options.unpaced ? 1 : clock.StepsDue(now(), 1.0 / fps);
        for (int n = steps; n > 0; --n) context.Tick(1.0f / static_cast<float>(fps));
        if (context.time.frameCount == 0) {
            // The first picture waits for the first step, so it shows the level laid, not the scene before.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (steps > 0)
            fedSeconds = static_cast<float>(steps) / static_cast<float>(fps);
        else if (fedSeconds < 0)
            fedSeconds = 0;

        const double drawStart = now();
        const engine::Viewport view = platform->View();
        auto& captures = context.Service<engine::ScreenCaptureRequests>().pending;
        overlay.ShowFrozen(context.time.timeScale == 0.0f, !captures.empty());
        // An unchanged picture is not drawn again: the window keeps showing the last one (a phone idles
        // cool). Nor is a new one sooner than the game's picture rate asks, unless the player touches.
        const bool mustDraw = platform->TakeExposed() || !captures.empty();
        const bool due = pictures.Due(drawStart, context.time.pictureRate,
                                      context.input.pointerHeld || context.input.pointerReleased);
        if ((mustDraw || due) && renderer->Render(context, view, platform->DrawableSize().x,
                                                  platform->DrawableSize().y, !mustDraw)) {
            pictures.Drawn(drawStart);
            for (const engine::ScreenCaptureRequest& capture : captures)
                if (WriteCapture(*renderer, view, capture.path, context.log) && capture.written)
                    capture.written();
            captures.clear();
            platform->Present();
            ++meter.drawnFrames;
        }
        meter.drawSeconds += now() - drawStart;

        const long long texels = renderer->LastFrame().texelsUploaded;
        if (++meter.frames == 1) {
            meter.firstFrameSeconds = SecondsSince(launched);
        } else {
            meter.texelsAfterFirst += texels;
            meter.maxTexels = std::max(meter.maxTexels, texels);
        }
        if (options.frames > 0 && meter.frames >= options.frames) break;
        if (options.unpaced) continue;
        if (const double wait = pacer.WaitBefore(now(), context.time.targetFrameRate); wait > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    const double runSeconds = now();

    if (!options.screenshot.empty()) {
        // The last frame again, unchanged: the back buffer is not kept once it is shown.
        WriteCapture(*renderer, draw(), options.screenshot, context.log);
    }
    if (options.frames > 0 && meter.frames > 0) {
        const double later = static_cast<double>(std::max<long long>(meter.frames - 1, 1));
        char line[400];
        std::snprintf(
            line, sizeof line,
            "quillory: %lld frames in %.2f s (%.1f fps, vsync %s); drawing %.2f ms a frame; first frame "
            "%.0f ms after launch; texture uploads after the first frame %.0f texels a frame on average, "
            "%lld at most\n",
            meter.frames, runSeconds, static_cast<double>(meter.frames) / std::max(runSeconds, 1e-9),
            platform->Vsync() ? "on" : "off", 1000.0 * meter.drawSeconds / static_cast<double>(meter.frames),
            1000.0 * meter.firstFrameSeconds, static_cast<double>(meter.texelsAfterFirst) / later,
            meter.maxTexels);
        out << line;
    }
    // Progress is saved as it changes, so nothing is left to write: the window goes at once and the
    // process ends without unwinding the GL driver, the scene and the caches (that took over a second).
    if (options.frames > 0) out << "quillory: " << SoundSummary(engine::Audio::Get()) << "\n";
    platform->HideForExit();
    const int status = atExit ? atExit() : 0;
    out.flush();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace quillory
