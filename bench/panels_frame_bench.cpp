// One frame of the game while the finish panel counts the accuracy up on the shipped desk (with its play
// panel, wallet, preview and cover): the engine's frame headless at 60 frames a second, and beside it the
// work of laying the canvas out into triangles with the real font, as the renderer does before its GL
// calls. The accuracy text changes every frame, a star tween and a heavy haptic start every frame from 0.3
// on. Reports milliseconds per frame and heap allocations per frame once warm.
//
//   panels_frame_bench                      the benchmark, then a summary line
//   panels_frame_bench --trace-allocations  the call stack of every allocation in the counting frames
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game/GameScene.h"
#include "app/game/ui/DeskPanels.h"
#include "engine/FrameSystems.h"
#include "engine/backend/TtfText.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Canvas.h"
#include "engine/ui/TextGeometry.h"
#include "framework/tools/SaveExtend.h"
#include "support/CountingAllocator.h"
#include "support/SilentHaptics.h"
#include "ui/FinishPanel.h"
#include "ui/UIManager.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// The desk and its panels at the reference resolution, the finish panel showing a perfect score.
class CountingDesk {
public:
    CountingDesk() {
        ctx.screen = {1080, 1920};
        engine::Haptics::Get().SetBackend(std::make_shared<benchsupport::SilentHaptics>());
        QUARN::Util::Tools::SaveExtend::Save<int>(1, "Level");
        engine::AddFrameSystems(ctx);  // as the game's assembly does
        game = quillory::BuildGameScene(ctx, QUILLORY_ASSET_DIR);
        if (!game) return;
        quillory::BuildDeskPanels(ctx, *game->canvas, QUILLORY_ASSET_DIR, [] {});
        finish = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::FinishPanel>();
        canvas = game->canvas->GetComponent<engine::Canvas>();
        fontReady = font.Open(engine::TtfText::DefaultFontPath(), ctx.log);
        ctx.RunFrames(1);
        // Two whole untimed count-ups warm the tween pool (star tweens overlap by up to half a second),
        // the glyph atlas and the geometry buffers, and lay out the result block that follows.
        for (int round = 0; round < 2; ++round) {
            StartCount();
            while (Counting()) Frame();
        }
        StartCount();
    }

    [[nodiscard]] bool Ready() const { return game && finish && fontReady; }
    // Lets the last count-up's result show to its end, as the player's next press closes the panel, then
    // counts up again from 0, waiting out its first 1.5 s.
    void StartCount() {
        for (int i = 0; i < 200; ++i) Frame();
        finish->Next();
        finish->gameObject().SetActive(true);
        finish->ShowPanelPercent(1.0f);
        for (int i = 0; i < 91; ++i) Frame();
    }
    [[nodiscard]] bool Counting() const { return finish->percent > 0.0f && finish->percent < 1.0f; }

    // The engine's frame, then the canvas into triangles; the time of each.
    void Frame(double* tickSeconds = nullptr, double* layoutSeconds = nullptr) {
        const auto a = std::chrono::steady_clock::now();
        ctx.Tick(FrameTime);
        const auto b = std::chrono::steady_clock::now();
        canvas->Apply(ctx.screen);
        triangles = 0;
        Layout(canvas->gameObject());
        const auto c = std::chrono::steady_clock::now();
        if (tickSeconds) *tickSeconds += std::chrono::duration<double>(b - a).count();
        if (layoutSeconds) *layoutSeconds += std::chrono::duration<double>(c - b).count();
    }

    std::size_t triangles = 0;
    [[nodiscard]] int AtlasResets() const { return atlas.Resets(); }
    [[nodiscard]] std::uint64_t Glyphs() const { return atlas.RasterisedCount(); }

private:
    void Layout(const engine::GameObject& object) {
        if (!object.ActiveSelf()) return;
        if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
            if (const auto* image = object.GetComponent<engine::Image>(); image && image->DrawsSomething()) {
                geometry.clear();
                engine::BuildImageGeometry(*image, rect->Rect(), geometry);
                triangles += geometry.size() / 3;
            }
            if (const auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty()) {
                geometry.clear();
                engine::BuildTextGeometry(*text, rect->Rect(), canvas->LastScaleFactor(), atlas, geometry);
                triangles += geometry.size() / 3;
            }
        }
        for (const engine::Transform* child : object.transform().Children()) Layout(child->gameObject());
    }

    engine::Context ctx;
    std::unique_ptr<quillory::GameScene> game;
    Quillory::UI::FinishPanel* finish = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::TtfText font;
    engine::GlyphAtlas atlas{font};
    bool fontReady = false;
    std::vector<engine::UiVertex> geometry;
};

struct Totals {
    long frames = 0, allocations = 0, framesWithAllocations = 0;
    double tickSeconds = 0, layoutSeconds = 0;
    std::size_t triangles = 0;
} totals;

void BM_FinishPanelCountUpFrame(benchmark::State& state) {
    CountingDesk desk;
    if (!desk.Ready()) {
        state.SkipWithError("the desk with its panels and font could not be set up");
        return;
    }
    for (auto _ : state) {
        if (!desk.Counting()) {
            state.PauseTiming();
            desk.StartCount();
            state.ResumeTiming();
        }
        const long before = benchsupport::Allocations();
        desk.Frame(&totals.tickSeconds, &totals.layoutSeconds);
        const long made = benchsupport::Allocations() - before;
        totals.allocations += made;
        totals.framesWithAllocations += made > 0;
        totals.triangles = desk.triangles;
        ++totals.frames;
    }
    const double frames = static_cast<double>(std::max(1L, totals.frames));
    state.counters["engine_ms"] = 1000.0 * totals.tickSeconds / frames;
    state.counters["ui_layout_ms"] = 1000.0 * totals.layoutSeconds / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(totals.allocations) / frames;
}
BENCHMARK(BM_FinishPanelCountUpFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--trace-allocations") {
        // A short traced run of its own: the call stack of every allocation in the counting frames.
        CountingDesk desk;
        for (int i = 0; i < 1200 && desk.Ready(); ++i) {
            if (!desk.Counting()) desk.StartCount();
            benchsupport::TraceAllocations(true);
            desk.Frame();
            benchsupport::TraceAllocations(false);
        }
        std::printf("atlas resets %d, glyphs rasterised %llu\n", desk.AtlasResets(),
                    static_cast<unsigned long long>(desk.Glyphs()));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (totals.frames > 0) {
        const double frames = static_cast<double>(totals.frames);
        std::printf(
            "finish panel counting up on the desk: engine %.3f ms a frame, UI layout %.3f ms a frame "
            "(%zu triangles); %.3f heap allocations a frame (%ld of %ld frames allocated)\n",
            1000.0 * totals.tickSeconds / frames, 1000.0 * totals.layoutSeconds / frames, totals.triangles,
            static_cast<double>(totals.allocations) / frames, totals.framesWithAllocations, totals.frames);
    }
    return 0;
}
