#pragma once
#include <cstdio>
#include <cstdlib>

// A broken promise is a finding: say which, then abort so libFuzzer keeps the input.
#define FUZZ_PROMISE(condition)                                                                   \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "broken promise: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
