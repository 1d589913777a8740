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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "play/GameManager.h"
#include "support/BusiestDesk.h"
#include "support/CountingAllocator.h"

namespace {

using bench::BusiestDesk;
using Quillory::Manager::GameManager;

constexpr float FrameTime = BusiestDesk::FrameTime;
constexpr double FrameBudgetMs = 1000.0 / 60.0;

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
