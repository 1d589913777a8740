/*
 * Replaces the global operator new and delete so that a request through them first bumps one
 * atomic counter and then goes to malloc or aligned_alloc. The deletes free the block and leave
 * the counter alone, so it is a running total, not the number of live blocks; a caller measures a
 * stretch of code by reading it before and after. While tracing is on, the counting step also
 * writes a call stack.
 */
#include "support/CountingAllocator.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
bool tracing = false;  // print a call stack for each allocation while set
// Set while a trace is being written: an allocation made by the tracing itself is still counted
// but not traced, so Count cannot recurse without end.
bool inTrace = false;

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing && !inTrace) {
        inTrace = true;  // backtrace() may allocate the first time
        void* frames[24];
        const int n = backtrace(frames, 24);
        const char rule[] = "---- allocation\n";
        (void)!write(STDERR_FILENO, rule, sizeof rule - 1);
        backtrace_symbols_fd(frames, n, STDERR_FILENO);
        inTrace = false;
    }
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which would pass for running out of memory, so a zero-size
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc expects a multiple of the alignment, so the size is rounded up: 100 bytes at
    // alignment 64 gives 163 / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Not inlined, so the compiler does not pair malloc and free across the replaced operators.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return Allocate(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // Allocate throws on failure, and an exception leaving this noexcept operator would end
        // the program.
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept {
    // Memory from aligned_alloc is released with plain free, so the alignment is not needed here.
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace benchsupport {
long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}
void TraceAllocations(bool on) {
    tracing = on;
}
}  // namespace benchsupport
