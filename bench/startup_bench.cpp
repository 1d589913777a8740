// Start-up: building the whole game headless (content, desk, panels, bag, sale) the way the executable does
// before its first frame, and that first frame. Ends with one summary line, the median of a few cold builds,
// to hold against the 150 ms to the first frame the game should keep.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/game/Game.h"
#include "app/harness/Harness.h"
#include "engine/core/Context.h"
#include "framework/tools/SaveExtend.h"

namespace {

// One start: a fresh context, the game built in it and, if asked, its first frame run.
void StartGame(bool firstFrame) {
    engine::Context ctx;
    QUARN::Util::Tools::SaveExtend::Save<int>(1, "Level");
    quillory::Options options;
    options.assets = QUILLORY_ASSET_DIR;
    // With the harness's hooks, as the executable builds it.
    if (!quillory::BuildGame(ctx, options, quillory::HarnessHooks(options))) {
        std::fprintf(stderr, "the game could not be built\n");
        std::exit(1);
    }
    if (firstFrame) ctx.RunFrames(1);
}

void BM_BuildGameHeadless(benchmark::State& state) {
    for (auto _ : state) StartGame(false);
}
BENCHMARK(BM_BuildGameHeadless)->Unit(benchmark::kMillisecond);

void BM_BuildGameAndFirstFrame(benchmark::State& state) {
    for (auto _ : state) StartGame(true);
}
BENCHMARK(BM_BuildGameAndFirstFrame)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Wall time and this thread's CPU time apart: a loaded machine stretches the first, not the second.
    std::vector<double> wall, cpu;
    for (int i = 0; i < 7; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        StartGame(true);
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf(
        "game built headless with its first frame: %.1f ms (median of 7; %.1f ms CPU, all threads; "
        "goal: first frame under 150 ms)\n",
        Median(wall), Median(cpu));
    return 0;
}
