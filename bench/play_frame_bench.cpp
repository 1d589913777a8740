// One frame of the game while every pen of the shipped level with the most paths (Rainbow, up to the eight
// pens the rack holds) draws together: the engine's frame with the tweens, the path runs, the trail effects,
// the painting and the panels on the desk, headless at 60 frames a second. Reports the time per frame as a
// share of a 16.7 ms frame and the heap allocations per frame once the pools are warm.
//
//   play_frame_bench                      the benchmark, then a summary line
//   play_frame_bench --trace-allocations  also the call stack of every allocation in the timed frames
//                                         (resolve the "(+0x...)" offsets with addr2line -f -C -e)
#include <benchmark/benchmark.h>

#include <any>
#include <cstdlib>
#include <string>

#include "play/GameManager.h"
#include "support/BusiestDesk.h"
#include "support/CountingAllocator.h"
#include "support/MeasuredFrames.h"

namespace {

using bench::BusiestDesk;
using Quillory::Manager::GameManager;

constexpr float FrameTime = BusiestDesk::FrameTime;

// One timed frame; kept out of line so a profiler can be told to look inside it alone
// (valgrind --tool=callgrind --toggle-collect='*DrawFrame*').
[[gnu::noinline]] void DrawFrame(BusiestDesk& desk) {
    desk.ctx.Tick(FrameTime);
}

std::string level;
int pens = 0;
benchsupport::FrameTotals totals;

void BM_PensDrawingFrame(benchmark::State& state) {
    BusiestDesk desk;
    if (!desk.Ready()) {
        state.SkipWithError("the shipped desk could not be set up with its pens drawing");
        return;
    }
    level = desk.name;
    pens = desk.PenCount();
    for (auto _ : state) {
        if (!desk.Drawing()) {
            state.PauseTiming();
            desk.FinishRound();
            state.ResumeTiming();
        }
        benchsupport::MeasureFrame(totals, [&] { DrawFrame(desk); });
    }
    state.counters["share_of_16.7ms_%"] = totals.ShareOfFrame();
    state.counters["allocs_per_frame"] = totals.AllocationsPerFrame();
}
BENCHMARK(BM_PensDrawingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    const bool trace = benchsupport::WantsAllocationTrace(argc, argv);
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
    benchsupport::PrintFrameShare((level + ", " + std::to_string(pens) + " pens drawing").c_str(), totals);
    return 0;
}
