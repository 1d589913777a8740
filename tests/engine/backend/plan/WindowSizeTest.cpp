/*
 * Runs a table of remembered window sizes against usable display sizes and checks the exact fitted
 * size for each, plus that it never exceeds a display whose size is known.
 */
#include <gtest/gtest.h>

#include "engine/backend/plan/WindowSize.h"

namespace {

TEST(WindowSize, ARememberedWindowIsNeverATrap) {
    const glm::ivec2 laptop{1366, 738}, tall{1080, 1890}, tiny{300, 400};
    // Used when nothing is remembered, and fitted like any other size: on the laptop 738 / 960 is
    // about 0.769, so 540 becomes 415.
    const glm::ivec2 fallback{540, 960};
    const struct {
        glm::ivec2 remembered, usable, expected;
        const char* what;
    } cases[] = {
        {{540, 960}, tall, {540, 960}, "fits: as it was"},
        {{200, 200}, tall, {320, 480}, "left tiny: grows to the playable minimum"},
        {{540, 960}, laptop, {415, 738}, "too tall for this screen: shrinks to fit, keeping its shape"},
        {{1920, 1080}, laptop, {1312, 738}, "was fullscreen on a bigger screen: fits this one"},
        {{5000, 200}, laptop, {1366, 480}, "a strip: fitted, then the minimum height"},
        {{0, 0}, laptop, {415, 738}, "nothing remembered: the default, fitted"},
        {{540, 960}, tiny, {300, 400}, "a display smaller than the minimum: the display wins"},
        {{540, 960}, {0, 0}, {540, 960}, "the display could not tell"},
    };
    for (const auto& c : cases) {
        const glm::ivec2 got = engine::FitWindowSize(c.remembered, c.usable, fallback);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << got.x << " x " << got.y;
        // A zero width means the display size is unknown, so there is no bound to hold the result
        // to.
        if (c.usable.x > 0) {
            EXPECT_LE(got.x, c.usable.x) << c.what;
            EXPECT_LE(got.y, c.usable.y) << c.what;
        }
    }
}

}  // namespace
