#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace quillory_test {

// CI sets CI=true: there a test that needs a window or the executable must run (on the offscreen driver) or
// fail, never skip quietly.
inline bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

}  // namespace quillory_test

// Skips with `message` on a developer's machine that lacks what the test needs; fails in CI.
#define QUILLORY_SKIP_UNLESS_CI(message)                                           \
    do {                                                                           \
        if (::quillory_test::InCi()) {                                             \
            GTEST_FAIL() << message << " (CI=true: this test must run, not skip)"; \
        } else {                                                                   \
            GTEST_SKIP() << message;                                               \
        }                                                                          \
    } while (0)
