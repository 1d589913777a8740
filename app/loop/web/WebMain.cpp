// The Quillory page: the same game as the desktop executable, run one frame per browser animation frame.
// The page's start-up script (QuilloryPage.js) has loaded the assets and the saves before main runs.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/game/Game.h"
#include "app/harness/Harness.h"
#include "app/harness/ScoreLine.h"
#include "app/loop/web/LevelFetch.h"
#include "app/loop/web/PageQuery.h"
#include "app/platform/FrameClock.h"
#include "app/platform/Options.h"
#include "app/platform/PictureRate.h"
#include "app/platform/StopSignal.h"
#include "engine/audio/Audio.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlMixerAudio.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/TtfText.h"
#include "engine/backend/web/IdbPreferenceStore.h"
#include "engine/backend/web/WebHaptics.h"
#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"

// JavaScript inside: not for clang-format.
// clang-format off
EM_JS(void, quillory_page_first_frame, (), { Module.quilloryFirstFrame(); });
EM_JS(void, quillory_page_failed, (const char* message), { Module.quilloryFailed(UTF8ToString(message)); });
EM_JS(void, quillory_page_stopped, (), { Module.quilloryStopped(); });
// A step of the start-up, for the first frame's line.
EM_JS(void, quillory_page_mark, (const char* step), { Module.quilloryMark(UTF8ToString(step)); });
// env(safe-area-inset-*) in CSS pixels, as the page last measured them: top, right, bottom, left.
EM_JS(int, quillory_page_safe_inset, (int edge), { return Module.quillorySafeInset(edge); });
// Whether the WebGL context is lost, and whether it came back since the last ask.
EM_JS(int, quillory_page_context_lost, (), { return Module.quilloryContextLost ? 1 : 0; });
EM_JS(int, quillory_page_take_context_restored, (), {
  const was = Module.quilloryContextRestored;
  Module.quilloryContextRestored = false;
  return was ? 1 : 0;
});
// clang-format on

namespace quillory {
namespace {

// Where the page's saves live: an IDBFS folder the start-up script mounted and filled.
constexpr const char* SaveFolder = "/save";

struct Page {
    engine::Context context;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::GlRenderer> renderer;
    FrameClock clock;
    bool wasPaused = false;
    bool contextLost = false;
    std::string font;
    long long frames = 0;  // frames the game stepped and shows, drawn or kept from the last
    bool drawnOnce = false;
    bool audioOpened = false;
    PictureRate pictures;
    std::unique_ptr<LevelFetch> levels;  // the later levels' pictures, fetched as they come up
};

Page* page = nullptr;  // lives as long as the page

double NowSeconds() {
    return emscripten_get_now() / 1000.0;
}

// Info lines to the console's log, warnings and errors to its error stream.
void ToConsole(engine::LogLevel level, std::string_view message) {
    std::FILE* to = level == engine::LogLevel::Info ? stdout : stderr;
    std::fprintf(to, "[%s] %.*s\n", engine::LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
    std::fflush(to);
}

// A context that came back has none of the old textures, buffers or shaders: a new renderer makes them.
bool RenewRenderer(Page& p, const std::string& font) {
    std::string error;
    p.renderer.reset();
    p.renderer = engine::GlRenderer::Create(error);
    if (!p.renderer) {
        p.context.log.Error("the WebGL context came back unusable: " + error);
        return false;
    }
    p.renderer->SetFont(font, p.context.log);
    p.context.log.Info("WebGL context restored, drawing again");
    return true;
}

void Frame(void*) {
    Page& p = *page;
    if (!p.platform->PumpEvents(p.context.input) || StopRequested()) {
        emscripten_cancel_main_loop();
        quillory_page_stopped();
        return;
    }
    // Without a context (the browser took it back) the game stands still, as when hidden.
    if (quillory_page_context_lost()) {
        if (!p.contextLost) {
            p.context.log.Info("WebGL context lost, the game waits for it");
            engine::Audio::Get().StopLoops();
        }
        p.contextLost = true;
        return;
    }
    if (quillory_page_take_context_restored() || p.contextLost) {
        p.contextLost = false;
        if (!RenewRenderer(p, p.font)) {
            emscripten_cancel_main_loop();
            quillory_page_failed("the WebGL context came back unusable (the console says why)");
            return;
        }
        p.clock.Restart(NowSeconds());
    }
    p.platform->SetSafeInsets(quillory_page_safe_inset(0), quillory_page_safe_inset(1),
                              quillory_page_safe_inset(2), quillory_page_safe_inset(3));
    // A hidden page (another tab, the phone locked) stands still, as a minimised window does.
    if (p.platform->Paused()) {
        if (!p.wasPaused) engine::Audio::Get().StopLoops();
        p.wasPaused = true;
        return;
    }
    if (p.wasPaused) {
        p.clock.Restart(NowSeconds());
        p.wasPaused = false;
    }
    p.context.screen = p.platform->ViewScreen();
    // A page's sound waits for a touch anyway: the device opens once the first frame is on screen, in a
    // frame of its own, rather than before it.
    if (p.frames > 0 && !p.audioOpened) {
        p.audioOpened = true;
        if (auto audio = engine::SdlMixerAudio::Open(p.context.log))
            engine::Audio::Get().SetBackend(std::move(audio));
    }
    // Fixed steps, as the desktop takes them: a seed replays the same run here.
    if (p.levels) p.levels->RunArrived();
    const int fps = p.context.time.targetFrameRate > 0 ? p.context.time.targetFrameRate : 60;
    int steps = p.clock.StepsDue(NowSeconds(), 1.0 / fps);
    // The first picture shows the level laid, not the scene before it: its step is taken at once rather
    // than once the clock has one due.
    if (p.context.time.frameCount == 0) steps = std::max(steps, 1);
    for (int n = steps; n > 0; --n) p.context.Tick(1.0f / static_cast<float>(fps));
    // An unchanged picture is not drawn again: the canvas keeps showing the last one, and a phone idles
    // cool. Nor is a new one sooner than the game's picture rate asks, unless the player touches. A resized
    // canvas lost its picture and is drawn whatever happened.
    ++p.frames;
    const bool mustDraw = p.platform->TakeExposed();
    const double now = NowSeconds();
    if (!mustDraw && !p.pictures.Due(now, p.context.time.pictureRate,
                                     p.context.input.pointerHeld || p.context.input.pointerReleased))
        return;
    if (!p.renderer->Render(p.context, p.platform->View(), p.platform->DrawableSize().x,
                            p.platform->DrawableSize().y, !mustDraw))
        return;
    p.pictures.Drawn(now);
    p.platform->Present();
    if (!p.drawnOnce) {
        p.drawnOnce = true;
        quillory_page_first_frame();
    }
}

int Start(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (parsed.action != ParsedOptions::Action::Run) {
        quillory_page_failed(parsed.action == ParsedOptions::Action::Error ? parsed.error.c_str()
                                                                           : "--help has no page to show");
        return parsed.ExitStatus();
    }
    quillory_page_mark("main");
    const Options& options = parsed.options;
    page = new Page();
    engine::Context& context = page->context;
    context.log.SetSink(ToConsole);
    // Each device plays its own offers and buyers; the console names the seed that replays a run.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    context.random.Seed(seed);
    context.log.Info("random seed " + std::to_string(seed));
    context.SetPrefs(std::make_unique<engine::IdbPreferenceStore>(SaveFolder, context.log));

    std::string error;
    page->platform = engine::SdlPlatform::Open(engine::WindowOptions{}, context.Prefs(), error);
    if (page->platform) page->renderer = engine::GlRenderer::Create(error);
    if (!page->platform || !page->renderer) {
        quillory_page_failed(error.c_str());
        return 1;
    }
    context.log.Info(engine::GlRenderer::Describe() + ", SDL video driver " + page->platform->VideoDriver());
    page->font = options.font.empty() ? engine::TtfText::DefaultFontPath() : options.font;
    page->renderer->SetFont(page->font, context.log);
    engine::Haptics::Get().SetBackend(std::make_shared<engine::WebHaptics>());

    page->platform->SetSafeInsets(quillory_page_safe_inset(0), quillory_page_safe_inset(1),
                                  quillory_page_safe_inset(2), quillory_page_safe_inset(3));
    context.screen = page->platform->ViewScreen();
    // Made when the first level asks, which may be while the game is still being built.
    SetLevelFilesWait([](int level, std::function<void()> start) {
        if (!page->levels)
            if (const GameContent* content = ContentOf(page->context))
                page->levels = std::make_unique<LevelFetch>(*content, page->context.log);
        if (page->levels)
            page->levels->Wait(level, std::move(start));
        else
            start();
    });
    if (!BuildGame(context, options, HarnessHooks(options))) {
        quillory_page_failed("the game could not be built (the console says why)");
        return 1;
    }
    quillory_page_mark("built");
    if (!options.autoplay) ReportScores(stdout);  // the autoplay prints its own
    context.log.Info("game built, " + std::to_string(static_cast<long long>(emscripten_get_now())) +
                     " ms after the page was opened");
    page->clock.Restart(NowSeconds());
    // Paced by the browser's animation frames; main returns to the page and the frames go on. The first is
    // drawn now, not an animation frame later: the browser shows it with its next one.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    Frame(nullptr);
    return 0;
}

}  // namespace
}  // namespace quillory

extern "C" {

// Called by the page: see PageQuery.h. The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* quillory_query() {
    static std::string text;
    if (!quillory::page || !quillory::page->platform) return "{}";
    text = quillory::PageQuery(quillory::page->context, *quillory::page->platform, quillory::page->frames,
                               quillory::page->platform->Paused());
    return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    return quillory::Start(argc, argv);
}
