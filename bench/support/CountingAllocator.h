#pragma once
// Counts every heap allocation of the benchmark program: linking this replaces the global operator new.

namespace benchsupport {

// Allocations made so far by the whole program.
[[nodiscard]] long Allocations();
// While on, every allocation also prints its call stack to stderr (resolve the "(+0x...)" offsets with
// addr2line -f -C -e).
void TraceAllocations(bool on);

}  // namespace benchsupport
