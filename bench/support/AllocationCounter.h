#pragma once
#include <atomic>

// Counts every heap allocation of the program (the global operators new are replaced), so a benchmark can
// tell how many a frame makes. With `allocationTracing` set, each allocation also prints its call stack.
namespace bench {
extern std::atomic<long> allocationCount;
extern bool allocationTracing;
[[nodiscard]] inline long Allocations() {
    return allocationCount.load(std::memory_order_relaxed);
}
}  // namespace bench
