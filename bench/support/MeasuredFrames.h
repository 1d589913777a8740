#pragma once
// The time and heap allocations of the frames a benchmark measures, and its --trace-allocations switch.
#include <chrono>
#include <cstdio>
#include <string_view>

#include "support/CountingAllocator.h"

namespace benchsupport {

inline constexpr double FrameBudgetMs = 1000.0 / 60.0;

struct FrameTotals {
    long frames = 0;
    long allocations = 0;
    long framesWithAllocations = 0;
    double seconds = 0;

    [[nodiscard]] double MsPerFrame() const {
        return frames ? 1000.0 * seconds / static_cast<double>(frames) : 0;
    }
    [[nodiscard]] double AllocationsPerFrame() const {
        return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    }
    FrameTotals& operator+=(const FrameTotals& more) {
        frames += more.frames;
        allocations += more.allocations;
        framesWithAllocations += more.framesWithAllocations;
        seconds += more.seconds;
        return *this;
    }
    // The time per frame as a percentage of a 60 Hz frame.
    [[nodiscard]] double ShareOfFrame() const { return 100.0 * MsPerFrame() / FrameBudgetMs; }
};

// Runs one frame, adding its time and allocations to `into`; returns the allocations it made.
template <typename Frame>
long MeasureFrame(FrameTotals& into, Frame&& frame) {
    const long before = Allocations();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const auto end = std::chrono::steady_clock::now();
    const long made = Allocations() - before;
    into.seconds += std::chrono::duration<double>(end - start).count();
    into.allocations += made;
    into.framesWithAllocations += made > 0 ? 1 : 0;
    ++into.frames;
    return made;
}

// "what: 0.123 ms a frame = 0.74% of a 16.7 ms frame; ..." when any frame was measured.
inline void PrintFrameShare(const char* what, const FrameTotals& t) {
    if (t.frames == 0) return;
    std::printf(
        "%s: %.3f ms a frame = %.2f%% of a 16.7 ms frame; %.3f heap allocations a frame (%ld of %ld frames "
        "allocated)\n",
        what, t.MsPerFrame(), t.ShareOfFrame(), t.AllocationsPerFrame(), t.framesWithAllocations, t.frames);
}

// Whether the command line asks for the call stack of every allocation in the measured frames.
[[nodiscard]] inline bool WantsAllocationTrace(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--trace-allocations") return true;
    return false;
}

}  // namespace benchsupport
