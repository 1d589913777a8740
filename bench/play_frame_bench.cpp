// One frame of the game while every pen of the shipped level with the most paths (Rainbow, up to the eight
// pens the rack holds) draws together: the engine's frame with the tweens, the path runs, the trail effects,
// the painting and the panels on the desk, headless at 60 frames a second. Reports the time per frame as a share of a 16.7 ms frame
// and the heap allocations per frame once the pools are warm.
//
//   play_frame_bench                      the benchmark, then a summary line
//   play_frame_bench --trace-allocations  also the call stack of every allocation in the timed frames
//                                         (resolve the "(+0x...)" offsets with addr2line -f -C -e)
#include <benchmark/benchmark.h>

#include <any>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/game/GameScene.h"
#include "app/game/ui/DeskPanels.h"
#include "support/CountingAllocator.h"
#include "support/SilentHaptics.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace {

using Quillory::Manager::GameManager;
using Quillory::Manager::SceneManager;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr double FrameBudgetMs = 1000.0 / 60.0;

// The shipped desk with its busiest level in play, replayed round after round: every pen on its own path,
// play pressed, and the level started afresh once the drawing has been scored.
class BusiestDesk {
public:
    BusiestDesk() {
        engine::Haptics::Get().SetBackend(std::make_shared<benchsupport::SilentHaptics>());
        game = quillory::BuildGameScene(ctx, QUILLORY_ASSET_DIR);
        if (!game) return;
        // The panels stand on the desk as in the game: the canvas lays them out and their buttons look at
        // the pointer every frame.
        quillory::BuildDeskPanels(ctx, *game->canvas, QUILLORY_ASSET_DIR, [] {});
        level = BusiestLevel();
        if (level == 0) return;
        QUARN::Util::Tools::SaveExtend::Save<int>(level, "Level");
        QUARN::Message::MessageManager::Instance().RegisterListener(
            static_cast<int>(GameMessage::FinishDraw), [this](const QUARN::Message::Msg&) { ++finished; });
        ctx.RunFrames(1);  // the level manager starts the saved level
        // One whole untimed round fills the pools (pens, effects, sheets) the later rounds reuse.
        StartDrawing();
        FinishRound();
    }

    // The level's pens run their paths.
    [[nodiscard]] bool Ready() const { return game && level != 0 && PenCount() > 0 && Drawing(); }
    [[nodiscard]] int PenCount() const { return static_cast<int>(GameManager::Instance().CurPens().size()); }

    // Places every pen on its path, lets the rack settle and presses play.
    void StartDrawing() {
        ctx.RunFrames(90);
        GameManager& gm = GameManager::Instance();
        const auto& paths = *gm.CurLevelData().LevelPaths;
        for (int k = 0; k < PenCount(); ++k) {
            Quillory::Mono::Pen* pen = gm.CurPens()[static_cast<std::size_t>(k)].Get();
            pen->penState = PenState::Ready;
            pen->transform().SetPosition(paths[static_cast<std::size_t>(k)].pathPositions.front().front() +
                                         glm::vec3(0.0f, 0.2f, 0.0f));
            gm.CheckPens(pen, k);
        }
        ctx.RunFrames(90);
        gm.DrawTogether();
        // The runs take their first step (vibration on, first stroke's tween made) before timing starts.
        ctx.RunFrames(2);
    }

    // Every pen is running its path (drawing a stroke or pausing between two).
    [[nodiscard]] bool Drawing() const {
        for (const auto& pen : GameManager::Instance().CurPens())
            if (!pen || (pen->penState != PenState::Drawing && pen->penState != PenState::MidPausing))
                return false;
        return true;
    }

    // Lets the drawing end and be scored, clears the sheet and gives it back as the scene flow does after a
    // sale, and starts the level again the frame after.
    void FinishRound() {
        const int before = finished;
        for (int i = 0; i < 60 * 20 && finished == before; ++i) ctx.Tick(FrameTime);
        if (Quillory::Mono::Paper* sheet = SceneManager::Instance().CurPaper()) {
            sheet->ClearPaper();
            QUARN::Manager::ObjectPool::Instance().Destory<Quillory::Mono::Paper>(sheet);
        }
        ctx.Tick(FrameTime);
        GameManager::Instance().InitData(level);
        StartDrawing();
    }

    engine::Context ctx;
    std::unique_ptr<quillory::GameScene> game;
    std::string name;  // of the level in play

private:
    // The player's level number that plays the catalogue level with the most paths, "Rainbow" among equals.
    [[nodiscard]] int BusiestLevel() {
        const GameContent& content = *game->content;
        int best = -1;
        std::size_t most = 0;
        for (std::size_t c = 0; c < content.paths.PathDatas.size(); ++c) {
            const std::size_t n = content.paths.PathDatas[c].LevelColors.size();
            if (n > most || (n == most && content.levelNames[c] == "Rainbow")) {
                best = static_cast<int>(c);
                most = n;
            }
        }
        if (best < 0) return 0;
        name = content.levelNames[static_cast<std::size_t>(best)];
        for (std::size_t entry = 0; entry < content.levelOrder.order.size(); ++entry)
            if (content.levelOrder.order[entry] == best + 1) return static_cast<int>(entry) + 1;
        return 0;
    }

    int level = 0;
    int finished = 0;
};

// One timed frame; kept out of line so a profiler can be told to look inside it alone
// (valgrind --tool=callgrind --toggle-collect='*DrawFrame*').
[[gnu::noinline]] void DrawFrame(BusiestDesk& desk) {
    desk.ctx.Tick(FrameTime);
}

struct Totals {
    std::string level;
    int pens = 0;
    long frames = 0;
    long allocations = 0;
    long framesWithAllocations = 0;
    double seconds = 0;
};
Totals totals;

void BM_PensDrawingFrame(benchmark::State& state) {
    BusiestDesk desk;
    if (!desk.Ready()) {
        state.SkipWithError("the shipped desk could not be set up with its pens drawing");
        return;
    }
    totals.level = desk.name;
    totals.pens = desk.PenCount();
    for (auto _ : state) {
        if (!desk.Drawing()) {
            state.PauseTiming();
            desk.FinishRound();
            state.ResumeTiming();
        }
        const long before = benchsupport::Allocations();
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(desk);
        const auto end = std::chrono::steady_clock::now();
        const long made = benchsupport::Allocations() - before;
        totals.seconds += std::chrono::duration<double>(end - start).count();
        totals.allocations += made;
        totals.framesWithAllocations += made > 0 ? 1 : 0;
        ++totals.frames;
    }
    const double msPerFrame =
        totals.frames ? 1000.0 * totals.seconds / static_cast<double>(totals.frames) : 0;
    state.counters["share_of_16.7ms_%"] = 100.0 * msPerFrame / FrameBudgetMs;
    state.counters["allocs_per_frame"] =
        totals.frames ? static_cast<double>(totals.allocations) / static_cast<double>(totals.frames) : 0;
}
BENCHMARK(BM_PensDrawingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    bool trace = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--trace-allocations") == 0) trace = true;
    benchmark::Initialize(&argc, argv);
    if (trace) {
        // A short traced run of its own: the traces are the point, not the time.
        BusiestDesk desk;
        for (int i = 0; i < 600 && desk.game; ++i) {
            if (!desk.Drawing()) desk.FinishRound();
            benchsupport::TraceAllocations(true);
            DrawFrame(desk);
            benchsupport::TraceAllocations(false);
        }
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (totals.frames > 0) {
        const double msPerFrame = 1000.0 * totals.seconds / static_cast<double>(totals.frames);
        std::printf(
            "%s, %d pens drawing: %.3f ms a frame = %.2f%% of a 16.7 ms frame; %.3f heap allocations a "
            "frame (%ld of %ld frames allocated)\n",
            totals.level.c_str(), totals.pens, msPerFrame, 100.0 * msPerFrame / FrameBudgetMs,
            static_cast<double>(totals.allocations) / static_cast<double>(totals.frames),
            totals.framesWithAllocations, totals.frames);
    }
    return 0;
}
