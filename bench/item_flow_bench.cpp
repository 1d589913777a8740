// One frame of the game after the drawing, on the shipped desk with its panels and the item bag: during
// the 7 s carry of the sheet onto the chosen item (the item's jump and turn, the sheet's rise and settle),
// and during the tear of the film by a held press. Headless at 60 frames a second; reports the time per
// frame of each as a share of a 16.7 ms frame and the heap allocations per frame once the pools are warm.
//
//   item_flow_bench                      the benchmark, then a summary line per phase
//   item_flow_bench --trace-allocations  also the call stack of every allocation in the measured frames
#include <benchmark/benchmark.h>

#include <string>

#include "app/game/BagPanel.h"
#include "app/game/GameScene.h"
#include "engine/FrameSystems.h"
#include "engine/haptics/Haptics.h"
#include "framework/tools/SaveExtend.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "support/CountingAllocator.h"
#include "support/MeasuredFrames.h"
#include "support/SilentHaptics.h"
#include "ui/ChoosePanel.h"

namespace {

using Quillory::Manager::SceneManager;

constexpr float FrameTime = 1.0f / 60.0f;

using benchsupport::SilentHaptics;

// Owns the scenery switch back to the desk, as the play panel would.
struct Runner final : engine::ComponentOf<Runner> {};

// The desk of level 1, replayed: the bag offered and a cell pressed, the carry, the paste, the tear, and back
// to the desk, which lays the next level's sheet (the drawing itself is not part of this).
class ItemDesk {
public:
    enum class Phase { Carry, Paste, Tear, Back };

    ItemDesk() {
        engine::Haptics::Get().SetBackend(std::make_shared<SilentHaptics>());
        QUARN::Util::Tools::SaveExtend::Save<int>(1, "Level");
        engine::AddFrameSystems(ctx);  // as the game's assembly does
        game = quillory::BuildGameScene(ctx, QUILLORY_ASSET_DIR);
        if (!game) return;
        bag = &quillory::BuildPanelsWithBag(ctx, *game->canvas, *game->items, QUILLORY_ASSET_DIR);
        runner = &ctx.scene.CreateObject("runner").AddComponent<Runner>();
        ctx.RunFrames(60);
        // Two untimed rounds fill the pools: every cell's template has a given-back instance by then.
        for (int round = 0; round < 2; ++round) {
            Begin();
            while (phase != Phase::Back) Step();
            while (phase == Phase::Back) Step();
        }
        Begin();
    }

    [[nodiscard]] bool Ready() const { return game && bag && SceneManager::Instance().CurItem(); }

    // Offers the bag and presses a cell; the carry starts.
    void Begin() {
        quillory::OpenBag(*bag);
        bag->Grids[static_cast<std::size_t>(rounds++ % static_cast<int>(bag->Grids.size()))]
            ->onClick.Invoke();
        phase = Phase::Carry;
        clock = 0;
    }

    // One frame of whatever phase the round is in, after what the player does before it.
    void Step() {
        Act();
        Frame();
    }

    // What the player does between frames: press, paste, hold, let go; and the sale's stand-in.
    void Act() {
        Quillory::Mono::Paper* paper = SceneManager::Instance().CurPaper();
        switch (phase) {
            case Phase::Carry:
                if (paper && paper->paperState == PaperState::CanMoving) {
                    SceneManager::Instance().PaperStayToPaste();
                    ctx.input.PointerDown({270, 500});
                    phase = Phase::Paste;
                }
                break;
            case Phase::Paste:
                if (paper && paper->paperState == PaperState::EndMoving) phase = Phase::Tear;
                break;
            case Phase::Tear:
                if (!paper || paper->paperState == PaperState::EndTearing) {
                    ctx.input.PointerUp({270, 500});
                    runner->StartRoutine(SceneManager::Instance().SceneTransition(false, nullptr));
                    phase = Phase::Back;
                    clock = 0;
                }
                break;
            case Phase::Back:
                if ((clock += FrameTime) > 0.5f) Begin();
                break;
        }
    }

    // One timed frame; kept out of line so a profiler can be told to look inside it alone.
    [[gnu::noinline]] void Frame() { ctx.Tick(FrameTime); }

    engine::Context ctx;
    std::unique_ptr<quillory::GameScene> game;
    Quillory::UI::ChoosePanel* bag = nullptr;
    Runner* runner = nullptr;
    Phase phase = Phase::Back;
    float clock = 0;
    int rounds = 0;
};

using benchsupport::FrameTotals;
FrameTotals carry, tear;

void BM_ItemFlowFrame(benchmark::State& state) {
    ItemDesk desk;
    if (!desk.Ready()) {
        state.SkipWithError("the shipped desk could not be set up with an item carried");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        desk.Act();
        state.ResumeTiming();
        FrameTotals* into = desk.phase == ItemDesk::Phase::Carry  ? &carry
                            : desk.phase == ItemDesk::Phase::Tear ? &tear
                                                                  : nullptr;
        if (!into) {
            desk.Frame();
            continue;
        }
        benchsupport::MeasureFrame(*into, [&] { desk.Frame(); });
    }
    state.counters["carry_share_%"] = carry.ShareOfFrame();
    state.counters["tear_share_%"] = tear.ShareOfFrame();
}
BENCHMARK(BM_ItemFlowFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    const bool trace = benchsupport::WantsAllocationTrace(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (trace) {
        ItemDesk desk;
        // A few rounds in, so what shows is what every later round does, not the pools filling.
        for (int i = 0; i < 6000 && desk.game; ++i) {
            desk.Act();
            const bool measured =
                i > 3000 && (desk.phase == ItemDesk::Phase::Carry || desk.phase == ItemDesk::Phase::Tear);
            benchsupport::TraceAllocations(measured);
            desk.Frame();
            benchsupport::TraceAllocations(false);
        }
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchsupport::PrintFrameShare("carrying the sheet onto the item", carry);
    benchsupport::PrintFrameShare("tearing the film", tear);
    return 0;
}
