/*
 * Feeds dirty rectangles to MergeUploadRects and checks what comes back, exactly for small inputs
 * and by total area and count for a scattered one. The rule throughout is that two rectangles join
 * only if their common bounds hold no more texels than the two together.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/backend/plan/UploadRects.h"

namespace {

using engine::IntRect;
using engine::MergeUploadRects;

// Overlaps count once per rectangle, as they would be uploaded. The 0LL start keeps the sum in
// long long.
long long Texels(const std::vector<IntRect>& rects) {
    return std::accumulate(rects.begin(), rects.end(), 0LL,
                           [](long long n, const IntRect& r) { return n + r.Area(); });
}

TEST(UploadRects, MergesOnlyWhenNoTexelsAreAdded) {
    // Worked through: the brush steps cost 200 texels apart and 150 joined, so they merge; the
    // diagonal pair would grow from 200 to 18 x 18 = 324, so it stays.
    const struct {
        std::vector<IntRect> in;
        std::vector<IntRect> out;
        const char* what;
    } cases[] = {
        {{}, {}, "nothing dirty"},
        {{{0, 0, 0, 5}, {3, 3, 0, 0}}, {}, "empty rectangles dropped"},
        {{{0, 0, 10, 10}, {2, 2, 3, 3}}, {{0, 0, 10, 10}}, "inside another"},
        {{{0, 0, 10, 10}, {5, 0, 10, 10}}, {{0, 0, 15, 10}}, "brush steps overlapping"},
        {{{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}, "side by side"},
        {{{0, 0, 10, 10}, {100, 100, 10, 10}}, {{0, 0, 10, 10}, {100, 100, 10, 10}}, "far apart stay apart"},
        {{{0, 0, 10, 10}, {8, 8, 10, 10}},
         {{0, 0, 10, 10}, {8, 8, 10, 10}},
         "diagonal corner overlap costs more"},
        {{{0, 0, 4, 4}, {4, 0, 4, 4}, {0, 4, 8, 4}}, {{0, 0, 8, 8}}, "merges chain up"},
    };
    for (const auto& c : cases) EXPECT_EQ(MergeUploadRects(c.in), c.out) << c.what;
}

TEST(UploadRects, EightPensNeverCostMoreThanTheirRectangles) {
    // A frame of eight brushes, each with a few overlapping steps, scattered over a sheet.
    std::vector<IntRect> dirty;
    // One pen's steps span 48 x 42 = 2016 texels against 4 x 900 = 3600 apart, so they can join.
    // Pens start 120 apart in x and never touch, hence at most eight results.
    for (int pen = 0; pen < 8; ++pen)
        for (int step = 0; step < 4; ++step)
            dirty.push_back({pen * 120 + step * 6, (pen % 3) * 300 + step * 4, 30, 30});
    const std::vector<IntRect> merged = MergeUploadRects(dirty);
    EXPECT_LE(Texels(merged), Texels(dirty));
    EXPECT_LE(merged.size(), 8u);
}

TEST(UploadRects, ThousandsOfTexelWritesBecomeTheirBounds) {
    std::vector<IntRect> dirty;
    // Single texels fill 50 columns and 20 rows, from (0, 10) to (49, 29), without gaps.
    for (int i = 0; i < 1000; ++i) dirty.push_back({i % 50, 10 + i / 50, 1, 1});
    EXPECT_EQ(MergeUploadRects(dirty), (std::vector<IntRect>{IntRect{0, 10, 50, 20}}));
}

}  // namespace
