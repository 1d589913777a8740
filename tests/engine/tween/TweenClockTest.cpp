// When tweens end, how they loop, and what the default easing is.
#include <vector>

#include "support/engine/TweenTestKit.h"

using namespace engine::tween;
using namespace quillory_test;

namespace {

// One tween length at one frame rate; framesToEnd is duration times fps, as 0.3 s at 60 fps gives
// 18.
struct Timing {
    float duration;
    int fps;
    int framesToEnd;
};

// Frame times are floats: sixty of them sum to a hair under or over one second. The tween must end on the
// frame that reaches its duration, exactly on its target, and report once.
TEST_F(TweenTest, EndsOnTheFrameThatReachesItsDurationExactlyOnTarget) {
    const Timing cases[] = {{1.0f, 60, 60}, {1.0f, 50, 50}, {0.3f, 60, 18}, {0.5f, 30, 15}, {2.0f, 60, 120}};
    for (const Timing& c : cases) {
        // All rounds share the dial. Without this reset the next round would start on 0.7, and the
        // check one frame before the end would fail.
        dial.value = 0.1f;
        int done = 0;
        TweenHandle h = TurnTo(dial, 0.7f, c.duration).OnComplete([&] { ++done; });
        // Stops one frame short, so a tween that ends early through rounding is caught with done
        // already at 1.
        ctx.RunFrames(c.framesToEnd - 1, 1.0f / static_cast<float>(c.fps));
        EXPECT_EQ(done, 0) << c.duration << " s at " << c.fps << " fps ended early";
        EXPECT_NE(dial.value, 0.7f);
        ctx.RunFrames(1, 1.0f / static_cast<float>(c.fps));
        EXPECT_EQ(done, 1) << c.duration << " s at " << c.fps << " fps";
        EXPECT_EQ(dial.value, 0.7f);
        EXPECT_FALSE(h.IsActive());
        ctx.RunFrames(5, 1.0f / static_cast<float>(c.fps));
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenTest, LongFrameLandsOnTargetAndCompletesOnce) {
    int done = 0;
    TurnTo(dial, 3.0f, 1.0f).SetEase(Ease::OutBack).OnComplete([&] { ++done; });
    int loopedDone = 0;
    Dial& other = object.AddComponent<Dial>();
    // Three passes of 0.5 s make 1.5 s, so the 7 s tick skips two turns as well as the end. An odd
    // count of yoyo passes finishes on the target, an even one on the start.
    TurnTo(other, 1.0f, 0.5f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++loopedDone; });
    ctx.Tick(0.1f);
    ctx.Tick(7.0f);  // a hitch far past both ends
    EXPECT_EQ(dial.value, 3.0f);
    EXPECT_EQ(other.value, 1.0f) << "three yoyo passes end at the far end";
    ctx.RunFrames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(loopedDone, 1);
    EXPECT_EQ(Runner().ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    TurnTo(dial, 1.0f, 1.0f);
    // Half the duration: 1 - 0.5 * 0.5 = 0.75, where a linear tween would stand at 0.5.
    ctx.RunFrames(2, 0.25f);
    EXPECT_NEAR(dial.value, 0.75f, 1e-6f);
}

TEST_F(TweenTest, RunsOnScaledTime) {
    TurnTo(dial, 1.0f, 1.0f).SetEase(Ease::Linear);
    ctx.time.timeScale = 0.0f;
    ctx.RunFrames(30);
    EXPECT_EQ(dial.value, 0.0f);
    ctx.time.timeScale = 0.5f;
    // Sixty frames count as half a second at this scale, and the 30 frozen frames before them add
    // nothing.
    ctx.RunFrames(60);
    EXPECT_NEAR(dial.value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationLandsOnItsFirstStep) {
    int done = 0;
    TurnTo(dial, 4.0f, 0.0f).OnComplete([&] { ++done; });
    ctx.RunFrames(1);
    EXPECT_EQ(dial.value, 4.0f);
    EXPECT_EQ(done, 1);
}

struct LoopCase {
    LoopType type;
    int loops;
    // Four samples a pass, so the list holds loops * 4 values. At 1 s a restart tween already
    // shows the 0 of its next pass; only the last pass shows its 1.
    std::vector<float> expected;  // linear 0 -> 1 over 1 s, sampled every 0.25 s
};

TEST_F(TweenTest, CountedLoops) {
    const LoopCase cases[] = {
        {LoopType::Restart, 2, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Yoyo, 2, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {LoopType::Yoyo, 3, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Incremental,
         3,
         {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f}},
    };
    for (const LoopCase& c : cases) {
        dial.value = 0.0f;
        int done = 0;
        TurnTo(dial, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Checked before each tick, so completion may come only with the last sample.
            EXPECT_EQ(done, 0);
            ctx.Tick(0.25f);
            EXPECT_NEAR(dial.value, c.expected[i], 1e-5f) << "loop type " << int(c.type) << ", sample " << i;
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(dial.value, c.expected.back()) << "lands exactly";
        ctx.RunFrames(3);
        EXPECT_EQ(dial.value, c.expected.back());
    }
}

// Endless yoyo must keep turning round (not jump back to the start like restart) and never complete.
TEST_F(TweenTest, EndlessYoyoGoesBackAndForthForEverAndNeverCompletes) {
    int done = 0;
    TweenHandle h =
        TurnTo(dial, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++done;
        });
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f};
    for (float e : expected) {
        ctx.Tick(0.25f);
        EXPECT_NEAR(dial.value, e, 1e-5f);
    }
    // After an hour of play the phase is still right.
    ctx.RunFrames(3600, 1.0f);
    // The 3600 s are 1800 whole trips of 2 s, so the phase is still the 0.5 the samples left. This
    // tick takes it to 0.75 on the way out, the next one over the turn to 0.75 on the way back.
    ctx.Tick(0.25f);
    EXPECT_NEAR(dial.value, 0.75f, 1e-4f);
    ctx.Tick(0.5f);
    EXPECT_NEAR(dial.value, 0.75f, 1e-4f) << "turned at the end";
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, EndlessYoyoRetracesTheEasedCurveBackwards) {
    TurnTo(dial, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);  // default ease
    ctx.Tick(0.25f);
    // This is 1 - 0.75 * 0.75 = 0.4375. Easing the return pass afresh would give 1 - 0.9375 =
    // 0.0625 at 1.75 s, so equal values prove the same curve run backwards.
    const float out = dial.value;
    ctx.Tick(1.5f);  // 1.75 s: a quarter before the start on the way back
    EXPECT_NEAR(dial.value, out, 1e-5f);
}

TEST_F(TweenTest, EndlessRestartAndIncrementalNeverComplete) {
    int done = 0;
    Dial& other = object.AddComponent<Dial>();
    TurnTo(dial, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++done; });
    TurnTo(other, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental).OnComplete([&] {
        ++done;
    });
    // With the tick below, 5.25 s have passed: restart shows just the 0.25 of its sixth pass,
    // while incremental adds the five finished passes of 1 each.
    ctx.RunFrames(5, 1.0f);
    ctx.Tick(0.25f);
    EXPECT_NEAR(dial.value, 0.25f, 1e-5f);
    EXPECT_NEAR(other.value, 5.25f, 1e-4f);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, CurveAsEasing) {
    // The curve's value scales the way from start to target: 1 at half time gives 2, and 0 at the
    // end gives 0. A finished tween thus rests where its curve ends, which need not be the target.
    TweenHandle h = TurnTo(dial, 2.0f, 1.0f).SetEase(engine::AnimationCurve::Bump());
    ctx.RunFrames(2, 0.25f);
    EXPECT_NEAR(dial.value, 2.0f, 1e-5f) << "the bump's top is the target";
    ctx.RunFrames(2, 0.25f);
    EXPECT_EQ(dial.value, 0.0f) << "and it ends where it began";
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
