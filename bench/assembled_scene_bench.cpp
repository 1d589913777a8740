// The engine's CPU for one frame of the assembled scene: the shipped desk and rack with eight pens drawing
// (the busiest level's paths repeated up to eight) and a user interface of a few hundred plain canvas
// images and texts, laid out as panels. Timed: the frame (updates, routines, systems, flush), then the
// frame plan and its picture key as the renderer makes them; the GL driver is not part of it.
// Prints one line: "assembled scene, 8 pens drawing, 320 UI elements: <ms> ms a frame; <n> heap allocations
// a frame".
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "engine/backend/plan/FramePlan.h"
#include "engine/backend/plan/PictureKey.h"
#include "engine/render/Canvas.h"
#include "support/BusiestDesk.h"
#include "support/CountingAllocator.h"
#include "support/MeasuredFrames.h"
#include "support/UiPanels.h"

namespace {

using bench::BusiestDesk;

constexpr int Pens = 8;
int pens = 0;
int elements = 0;
benchsupport::FrameTotals totals;

// One timed frame as the windowed loop makes it, less the drawing itself.
[[gnu::noinline]] std::uint64_t EngineFrame(BusiestDesk& desk, engine::FramePlan& plan) {
    desk.ctx.Tick(BusiestDesk::FrameTime);
    engine::PlanFrame(desk.ctx.scene, plan);
    for (engine::Canvas* canvas : plan.canvases) canvas->Apply(desk.ctx.screen);
    return engine::PictureKey(plan, desk.ctx.screen);
}

// One whole drawing planned untimed: the plan's room grows to what a round needs at most.
void WarmUp(BusiestDesk& desk, engine::FramePlan& plan) {
    for (int i = 0; i < 60 * 30 && desk.Drawing(); ++i) benchmark::DoNotOptimize(EngineFrame(desk, plan));
    desk.FinishRound();
}

void BM_AssembledSceneFrame(benchmark::State& state) {
    BusiestDesk desk(Pens);
    if (!desk.Ready()) {
        state.SkipWithError("the shipped desk could not be set up with its pens drawing");
        return;
    }
    pens = desk.PenCount();
    elements = bench::AddPanels(desk.ctx);
    engine::FramePlan plan;
    WarmUp(desk, plan);
    for (auto _ : state) {
        if (!desk.Drawing()) {
            state.PauseTiming();
            desk.FinishRound();
            state.ResumeTiming();
        }
        benchsupport::MeasureFrame(totals, [&] { benchmark::DoNotOptimize(EngineFrame(desk, plan)); });
    }
    state.counters["ms_per_frame"] = totals.MsPerFrame();
    state.counters["allocs_per_frame"] = totals.AllocationsPerFrame();
}
BENCHMARK(BM_AssembledSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // --trace-allocations: a short run printing the call stack of every allocation in its frames.
    if (benchsupport::WantsAllocationTrace(argc, argv)) {
        BusiestDesk desk(Pens);
        bench::AddPanels(desk.ctx);
        engine::FramePlan plan;
        WarmUp(desk, plan);
        for (int f = 0; f < 2000 && desk.game; ++f) {
            if (!desk.Drawing()) desk.FinishRound();
            benchsupport::TraceAllocations(true);
            EngineFrame(desk, plan);
            benchsupport::TraceAllocations(false);
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (totals.frames > 0) {
        const double allocations = totals.AllocationsPerFrame();
        std::printf(
            "assembled scene, %d pens drawing, %d UI elements: %.2f ms a frame; %.*f heap allocations a "
            "frame\n",
            pens, elements, totals.MsPerFrame(), allocations == std::floor(allocations) ? 0 : 2, allocations);
    }
    return 0;
}
