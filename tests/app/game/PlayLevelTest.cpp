/*
 * Plays a level from the first pen drop to the final score, once for each pairing of draw mode and
 * pen order. The pens are dropped on their paths, the drawing is stepped frame by frame, and the
 * paint texture is sampled while it still holds raw paint. Only then does the test run on to the
 * finish, where it checks the score, the picture shown and the pens' return. That order matters,
 * because completion can replace the texture being sampled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/loader/ImageFile.h"
#include "framework/manager/ObjectPool.h"
#include "scene/DrawPaper.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "support/game/GameFixture.h"

using Quillory::Manager::SceneManager;
using quillory_test::GameFixture;

namespace {

// The paint texture of the sheet in play.
engine::TexturePtr PaintTexture() {
    auto* paper = SceneManager::Instance().CurPaper();
    return paper->drawPaper->meshRenderer->OwnMaterial().GetTexture("_MainTex");
}

// How many of a path's stroke points show the given colour (within a small tolerance) on the sheet.
double ShareOfPointsIn(const Quillory::Base::Path& path, engine::Color color, const engine::Texture& tex,
                       const engine::Transform& paperTrans) {
    const engine::Color32 want = engine::ToColor32(color);
    int hits = 0, total = 0;
    for (const auto& stroke : path.pathPositions)
        for (const glm::vec3& p : stroke) {
            // Stroke points are in world space. In the sheet's own space x and z run from -3 to 3,
            // so dividing by 6 and adding 0.5 gives 0 to 1 across the texture: a local x of 1.5 on
            // a texture 512 wide gives 0.75 and column 384.
            const glm::vec3 local = paperTrans.InverseTransformPoint(p);
            const int x = static_cast<int>((local.x / 6.0f + 0.5f) * static_cast<float>(tex.Width()));
            const int y = static_cast<int>((local.z / 6.0f + 0.5f) * static_cast<float>(tex.Height()));
            const engine::Color32 got = tex.GetPixel(x, y);
            ++total;
            if (std::abs(got.r - want.r) < 4 && std::abs(got.g - want.g) < 4 && std::abs(got.b - want.b) < 4)
                ++hits;
        }
    // A path without points scores 0 and so fails the 0.6 check instead of dividing by zero.
    return total ? static_cast<double>(hits) / total : 0.0;
}

struct ModeCase {
    DrawMode mode;
    bool swapTwo;  // pens 0 and 1 go onto each other's paths
};

class PlayLevel : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PlayLevel, PlaysToFinishDrawWithTheRightScoreAndPaintsEachPathInItsPen) {
    const ModeCase c = GetParam();
    GameFixture f(4, c.mode);  // the fish: four paths
    ASSERT_TRUE(f.game) << "the shipped scene must build";
    const int n = f.PathCount();
    // With two pens swapped, three paths still leave one right, so the expected score stays above
    // 0.
    ASSERT_GE(n, 3);
    std::vector<int> penFor(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) penFor[static_cast<std::size_t>(k)] = k;
    // The index is the path and the value is the pen: with four paths the swap gives 1, 0, 2, 3.
    if (c.swapTwo) std::swap(penFor[0], penFor[1]);

    // A player picks the next pen once the rack has settled from the last drop (its glide takes 1.2 s).
    f.ctx.RunFrames(80);
    for (int k = 0; k < n; ++k) {
        f.Drop(penFor[static_cast<std::size_t>(k)], k);
        f.ctx.RunFrames(80);
    }
    if (c.mode == DrawMode::DrawTogether) {
        EXPECT_EQ(f.drawTogetherTrue, 1) << "play is offered once, when the last pen stands on its path";
        f.Game().DrawTogether();
    }
    // Stop just before completion would swap in the finished picture, to look at the paint itself.
    auto allDrawn = [&] {
        // The count comes first, since an empty or half-filled map may hold no Transparent entry
        // and would otherwise pass as fully drawn.
        if (f.Game().PenColorMap().size() < static_cast<std::size_t>(n)) return false;
        for (const auto& [k, c] : f.Game().PenColorMap())
            if (c == PenColor::Transparent) return false;  // still being drawn
        return true;
    };
    for (int i = 0; i < 60 * 30 && !allDrawn(); ++i) f.ctx.RunFrames(1);
    // These extra frames must end before the finished picture is swapped in, or the samples below
    // would read that picture.
    f.ctx.RunFrames(20);
    const auto tex = PaintTexture();
    ASSERT_TRUE(tex);
    const auto& paths = *f.Game().CurLevelData().LevelPaths;
    for (int k = 0; k < n; ++k) {
        // Pen p carries the colour of path p in the level data, so after a swap path 0 is expected
        // in path 1's colour.
        const PenColor drawnWith =
            paths[static_cast<std::size_t>(penFor[static_cast<std::size_t>(k)])].penColor;
        EXPECT_GT(ShareOfPointsIn(paths[static_cast<std::size_t>(k)],
                                  f.game->content->colors.GetColorData(drawnWith).inSideColor, *tex,
                                  f.game->paperTrans->transform()),
                  0.6)
            << "path " << k << " shows its pen's colour along its strokes";
    }
    // Written under the folder the tests run in (the build folder), to look at.
    std::filesystem::create_directories("test-output");
    const std::string shot = std::string("test-output/play_") +
                             (c.mode == DrawMode::DrawTogether ? "together" : "onebyone") +
                             (c.swapTwo ? "_swapped" : "") + ".png";
    SavePng(*tex, shot);

    ASSERT_TRUE(f.RunUntilFinished());
    // Both swapped paths count as wrong: with four paths the score is (4 - 2) / 4 = 0.5.
    const float expected = c.swapTwo ? static_cast<float>(n - 2) / static_cast<float>(n) : 1.0f;
    EXPECT_FLOAT_EQ(f.finishScores.back(), expected);
    EXPECT_FLOAT_EQ(f.Game().RightPercent(), expected);
    if (!c.swapTwo) {
        EXPECT_EQ(PaintTexture(), f.Game().CurLevelData().LevelPicture.ColorfulPicture->texture)
            << "a full score shows the finished picture";
    }
    for (const auto& pen : f.Game().CurPens()) {
        ASSERT_TRUE(pen);
        EXPECT_FALSE(pen->gameObject().ActiveSelf()) << "pens go back to the pool after the drawing";
    }
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlayLevel,
    ::testing::Values(ModeCase{DrawMode::DrawTogether, false}, ModeCase{DrawMode::DrawTogether, true},
                      ModeCase{DrawMode::DrawOneByOne, false}, ModeCase{DrawMode::DrawOneByOne, true}),
    [](const ::testing::TestParamInfo<ModeCase>& info) {
        return std::string(info.param.mode == DrawMode::DrawTogether ? "Together" : "OneByOne") +
               (info.param.swapTwo ? "TwoSwapped" : "AllRight");
    });

}  // namespace
