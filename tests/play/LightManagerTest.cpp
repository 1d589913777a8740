/*
 * Lights paths of a small level and checks the lines that show them: SetLightPath takes one line
 * per stroke from a pool and starts a fade on each, and RemoveLightPath ends the fades and returns
 * the lines. The tests step time by whole frames, 60 to the second, so a fade can be read at a
 * known moment. Lines and tweens are copied out before a switch, because the manager's own lists
 * change with it. The pool is reached through a global instance and keyed by the name of the
 * template's object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/manager/ObjectPool.h"
#include "support/play/TinyLevel.h"

using Quillory::Base::Path;
using Quillory::Manager::LightManager;
using quillory_test::MakePath;
using quillory_test::TinyLevel;

namespace {

// Paths of one, two and three strokes, with strokes of different lengths and radii of their own.
std::vector<Path> Strokes123() {
    // A path's index is one less than its stroke count, so lighting path 2 must give three lines.
    // Its strokes hold 2, 1 and 4 points, which makes a swapped or stale line show up in the
    // position checks.
    return {
        MakePath({{{-3, 0, 0}, {-2, 0, 0}}}, 0.2f),
        MakePath({{{0, 0, 2}}, {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}}, 0.3f),
        MakePath({{{3, 0, 0}, {4, 0, 0}}, {{3, 0, 1}}, {{3, 0, 2}, {4, 0, 2}, {5, 0, 2}, {6, 0, 2}}}, 0.4f)};
}

float Alpha(const engine::Handle<engine::LineRenderer>& line) {
    return line->DrawColor().a;
}

// Pooled lines sit on inactive objects, and the tests expect 0 here once the lines are given back,
// so this counts lines in use rather than lines in existence.
std::size_t LiveLightLines(const TinyLevel& f) {
    return f.ctx.scene.FindComponents<engine::LineRenderer>().size();
}

struct TemplateCase {
    const char* name;
    // When false, linePrefab is left alone and the width and colour below are those expected of
    // the manager's default template.
    bool authored;
    // Only the end width comes from the template; the start width is expected to be the radius of
    // the lit path.
    float endWidth;
    engine::Color color;  // of the template's material
};

class LightLines : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(LightLines, TraceEveryStrokeOfThePathFromTheTemplateStartingTransparent) {
    const TemplateCase c = GetParam();
    TinyLevel f(Strokes123());
    LightManager& light = f.Light();
    engine::MaterialPtr templateMaterial;
    // The template has to be in place before SetLightPath, since the lines are made from it during
    // that call.
    if (c.authored) {
        auto& line = f.ctx.templates.CreateObject("HintLine").AddComponent<engine::LineRenderer>();
        line.endWidth = c.endWidth;
        templateMaterial = std::make_shared<engine::Material>("Hint", engine::ShaderKind::Line);
        templateMaterial->SetMainColor(c.color);
        line.SetSharedMaterial(templateMaterial);
        light.linePrefab = &line;
    }

    light.SetLightPath(2);
    const Path& path = (*f.Game().CurLevelData().LevelPaths)[2];
    // These two must stop the test on failure, because the loop uses one index for lines, strokes
    // and tweens.
    ASSERT_EQ(light.Lines().size(), path.pathPositions.size());
    ASSERT_EQ(light.Tweens().size(), path.pathPositions.size());
    for (std::size_t i = 0; i < light.Lines().size(); ++i) {
        const auto& line = light.Lines()[i];
        ASSERT_TRUE(line);
        EXPECT_EQ(line->Positions(), path.pathPositions[i]) << "stroke " << i;
        EXPECT_FLOAT_EQ(line->startWidth, path.radius);
        EXPECT_FLOAT_EQ(line->endWidth, c.endWidth);
        const engine::Color drawn = line->DrawColor();
        EXPECT_FLOAT_EQ(drawn.r, c.color.r);
        EXPECT_FLOAT_EQ(drawn.g, c.color.g);
        EXPECT_FLOAT_EQ(drawn.a, 0.0f);
        EXPECT_TRUE(light.Tweens()[i].IsActive());
    }
    EXPECT_EQ(light.PathIndex(), 2);
    // Thirty frames stop in the middle of a fade, when a line's alpha is far from the template's.
    // A line that shared the template's material would therefore change this colour. It is read
    // after the lines are made, so the authored case also compares with the colour set at the
    // start.
    const engine::Color original = light.linePrefab->SharedMaterial()->MainColor();
    f.ctx.RunFrames(30);
    EXPECT_EQ(light.linePrefab->SharedMaterial()->MainColor(), original) << "each line fades its own copy";
    if (templateMaterial) {
        EXPECT_EQ(templateMaterial->MainColor(), c.color);
    }
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Templates, LightLines,
                         ::testing::Values(TemplateCase{"Default", false, 0.05f, {1.0f, 0.98f, 0.9f, 1.0f}},
                                           TemplateCase{"Authored", true, 0.3f, {1.0f, 0.2f, 0.1f, 1.0f}}),
                         [](const auto& info) { return info.param.name; });

TEST(LightPulse, FadesEveryLineBetweenTransparentAndHalfOnceASecond) {
    TinyLevel f(Strokes123());
    f.Light().SetLightPath(1);
    const auto lines = f.Light().Lines();
    ASSERT_EQ(lines.size(), 2u);
    struct Beat {
        int frames;  // frames run before the look, at 60 per second
        float alpha;
    };
    // The frame counts add up: the looks fall at frames 0, 60, 120, 180 and 240 after lighting,
    // which covers two full rises and falls of 120 frames each.
    for (const Beat beat : {Beat{0, 0.0f}, Beat{60, 0.5f}, Beat{60, 0.0f}, Beat{60, 0.5f}, Beat{60, 0.0f}}) {
        f.ctx.RunFrames(beat.frames);
        for (const auto& line : lines)
            EXPECT_NEAR(Alpha(line), beat.alpha, 0.01f) << "at frame " << f.ctx.time.frameCount;
    }
    // Half a second into the third rise the alpha must lie between the ends, which rules out a
    // jump from 0 to 0.5. The loose bounds leave the shape of the curve open.
    f.ctx.RunFrames(30);
    EXPECT_GT(Alpha(lines[0]), 0.1f);
    EXPECT_LT(Alpha(lines[0]), 0.5f);
}

TEST(LightPath, AskingForTheLitPathAgainChangesNothing) {
    TinyLevel f(Strokes123());
    LightManager& light = f.Light();
    light.SetLightPath(2);
    const auto lines = light.Lines();
    f.ctx.RunFrames(30);
    const float midway = Alpha(lines[0]);

    light.SetLightPath(2);
    EXPECT_EQ(light.Lines(), lines);
    EXPECT_EQ(LiveLightLines(f), 3u) << "no second set of lines";
    // No frame runs between the two readings, so the second request alone could have altered the
    // alpha.
    EXPECT_FLOAT_EQ(Alpha(lines[0]), midway);
    for (const auto& tween : light.Tweens()) EXPECT_TRUE(tween.IsActive());
    // 30 + 30 frames reach the peak at 60. A fade restarted by the second request would be only
    // half a second old here.
    f.ctx.RunFrames(30);
    EXPECT_NEAR(Alpha(lines[0]), 0.5f, 0.01f) << "the fade went on undisturbed";
}

TEST(LightPath, AnotherPathGivesTheLinesBackAndKillsTheirFadesBeforeTakingNewOnes) {
    TinyLevel f(Strokes123());
    LightManager& light = f.Light();
    light.SetLightPath(2);
    const auto oldLines = light.Lines();
    const auto oldTweens = light.Tweens();
    // Lets the old fades move off zero, so that the later check for a transparent start means
    // something.
    f.ctx.RunFrames(20);

    light.SetLightPath(0);
    EXPECT_EQ(light.PathIndex(), 0);
    for (const auto& tween : oldTweens) EXPECT_FALSE(tween.IsActive());
    ASSERT_EQ(light.Lines().size(), 1u);
    // The pool hands back the first line returned; the other two wait in it, emptied.
    EXPECT_EQ(light.Lines()[0], oldLines[0]);
    // Three lines go back and one is taken out again, which leaves 3 - 1 = 2.
    EXPECT_EQ(QUARN::Manager::ObjectPool::Instance().QueueLength(light.linePrefab->gameObject().name), 2u);
    for (std::size_t i = 1; i < oldLines.size(); ++i) {
        EXPECT_FALSE(oldLines[i]->gameObject().ActiveSelf());
        EXPECT_EQ(oldLines[i]->PositionCount(), 0);
    }
    EXPECT_EQ(light.Lines()[0]->Positions(), (*f.Game().CurLevelData().LevelPaths)[0].pathPositions[0]);
    EXPECT_FLOAT_EQ(light.Lines()[0]->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(Alpha(light.Lines()[0]), 0.0f) << "a reused line starts transparent again";
    // An old fade left running would be at frame 20 + 60 = 80, already past its peak, and would
    // pull the alpha away from 0.5.
    f.ctx.RunFrames(60);
    EXPECT_NEAR(Alpha(light.Lines()[0]), 0.5f, 0.01f) << "under its new fade alone";
}

TEST(LightPath, SwitchingOffGivesEveryLineBackAndSwitchingOffAgainDoesNothing) {
    TinyLevel f(Strokes123());
    LightManager& light = f.Light();
    // Nothing has been lit yet, so this covers removal with no lines to return.
    light.RemoveLightPath();
    EXPECT_EQ(light.PathIndex(), -1);
    EXPECT_TRUE(light.Lines().empty());
    EXPECT_EQ(LiveLightLines(f), 0u);

    light.SetLightPath(1);
    const auto lines = light.Lines();
    const auto tweens = light.Tweens();
    light.RemoveLightPath();
    EXPECT_EQ(light.PathIndex(), -1);
    EXPECT_TRUE(light.Lines().empty());
    EXPECT_TRUE(light.Tweens().empty());
    EXPECT_EQ(LiveLightLines(f), 0u);
    for (const auto& tween : tweens) EXPECT_FALSE(tween.IsActive());
    const std::string pool = light.linePrefab->gameObject().name;
    EXPECT_EQ(QUARN::Manager::ObjectPool::Instance().QueueLength(pool), lines.size());

    // A second removal must not queue the same lines twice, or two later requests could be handed
    // one line.
    light.RemoveLightPath();
    EXPECT_EQ(QUARN::Manager::ObjectPool::Instance().QueueLength(pool), lines.size());
    // This works only if removal resets the path index; with 1 still stored, the request would
    // count as a repeat and be ignored.
    light.SetLightPath(1);
    EXPECT_EQ(light.PathIndex(), 1) << "the same path lights again after a switch-off";
    EXPECT_EQ(LiveLightLines(f), 2u);
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
