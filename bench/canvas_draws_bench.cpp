// The GL backend drawing the desk with its eight pens running and 320 more UI elements in panels, in a real
// (offscreen) window: how many draw calls the canvas pass needs for the UI, and the time of a Render call.
// Prints "desk canvas pass: <n> UI elements in <d> draw calls; <f> draw calls in the frame", how many scene
// meshes shared draws (and the frame's draw calls had each drawn alone), then the CPU
// bytes of the textures the desk's UI images sample (the UI atlas's pages counted once).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/TtfText.h"
#include "engine/ui/Image.h"
#include "support/BusiestDesk.h"
#include "support/UiPanels.h"

namespace {

using bench::BusiestDesk;

engine::RenderStats lastFrame;
std::size_t imageTextures = 0, imageTextureBytes = 0;
std::string imageTextureList;

void CountImageTextures(engine::Context& ctx) {
    std::unordered_set<const engine::Texture*> seen;
    imageTextureBytes = 0;
    imageTextureList.clear();
    for (const engine::GameObject* object : ctx.scene.Objects()) {
        const auto* image = object->GetComponent<engine::Image>();
        if (!image || !image->sprite || !image->sprite->texture) continue;
        const engine::Texture& texture = *image->sprite->texture;
        if (!seen.insert(&texture).second) continue;
        imageTextureBytes += texture.SizeBytes();
        imageTextureList += " '" + texture.name + "' " + std::to_string(texture.Width()) + "x" +
                            std::to_string(texture.Height());
    }
    imageTextures = seen.size();
}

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
    CountImageTextures(desk.ctx);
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
    // Each batched draw stands for the meshes it carried, each of which drew alone before.
    std::printf("scene: %d meshes shared %d draws; %d draw calls in the frame without that\n",
                lastFrame.batchedMeshes, lastFrame.batchedDraws,
                lastFrame.drawCalls - lastFrame.batchedDraws + lastFrame.batchedMeshes);
    std::printf("UI images sample %zu textures, %.2f MB:%s\n", imageTextures,
                static_cast<double>(imageTextureBytes) / (1024.0 * 1024.0), imageTextureList.c_str());
    std::fflush(stdout);
    std::_Exit(0);  // as the game does: the GL driver is not unwound
}
