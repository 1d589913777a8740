// The GL backend drawing the desk with its eight pens running and 320 more UI elements in panels, in a real
// (offscreen) window: how many draw calls the canvas pass needs for the UI, and the time of a Render call.
// Prints one line: "desk canvas pass: <n> UI elements in <d> draw calls; <f> draw calls in the frame".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/TtfText.h"
#include "support/BusiestDesk.h"
#include "support/UiPanels.h"

namespace {

using bench::BusiestDesk;

engine::RenderStats lastFrame;

void BM_DeskRender(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BusiestDesk desk(8);
    if (!desk.Ready()) {
        state.SkipWithError("the shipped desk could not be set up with its pens drawing");
        return;
    }
    bench::AddPanels(desk.ctx);
    std::string error;
    auto platform = engine::SdlPlatform::Open(engine::WindowOptions{540, 960}, desk.ctx.Prefs(), error);
    auto renderer = platform ? engine::GlRenderer::Create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->SetFont(engine::TtfText::DefaultFontPath(), desk.ctx.log);
    desk.ctx.screen = platform->ViewScreen();
    const auto frame = [&] {
        if (!desk.Drawing()) desk.FinishRound();
        desk.ctx.Tick(BusiestDesk::FrameTime);
        renderer->Render(desk.ctx, platform->View(), platform->DrawableSize().x, platform->DrawableSize().y);
        platform->Present();
    };
    for (int i = 0; i < 30; ++i) frame();  // textures and glyphs uploaded
    for (auto _ : state) frame();
    lastFrame = renderer->LastFrame();
    state.counters["canvas_draws"] = lastFrame.canvasDrawCalls;
    state.counters["ui_elements"] = lastFrame.canvasElements;
}
BENCHMARK(BM_DeskRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("desk canvas pass: %d UI elements in %d draw calls; %d draw calls in the frame\n",
                lastFrame.canvasElements, lastFrame.canvasDrawCalls, lastFrame.drawCalls);
    std::fflush(stdout);
    std::_Exit(0);  // as the game does: the GL driver is not unwound
}
