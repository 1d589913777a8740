/*
 * Checks the easing functions at known points, at both ends and along their whole length. Evaluate
 * maps a time to a progress value, with input outside 0..1 clamped. One table pins down exact
 * shapes, while loops over a shared list test the rules that hold for the listed eases. The Back
 * family gets separate treatment because it leaves the 0..1 range on purpose.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Ease.h"

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {

// Kept by hand: an ease missing from this list is skipped by the loops below without any failure.
constexpr std::array AllEases = {Ease::Linear,   Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                                 Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                                 Ease::OutCubic, Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                                 Ease::InOutBack};

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownPoints) {
    // In and Out mirror each other: OutBack at 0.7 is 1 minus InBack at 0.3, so 1 + 0.0801995 =
    // 1.0801995.
    const Point points[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.7f, 1.0801995f},  {Ease::InBack, 0.3f, -0.0801995f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << int(p.ease) << " at " << p.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsExactlyAtOneAndClampsItsInput) {
    for (Ease e : AllEases) {
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << int(e);
        // Exact equality, since a value that stops just short of 1 would leave a finished tween
        // beside its target.
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << int(e);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << int(e);
        EXPECT_EQ(Evaluate(e, 3.0f), 1.0f) << int(e);
    }
}

// Catches a wrong half in the In/Out pairs: the shapes without overshoot never step back, and every shape is
// continuous where its two halves meet.
TEST(EaseTest, ShapesAreContinuousAndAllButBackNeverStepBack) {
    for (Ease e : AllEases) {
        const bool back = e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack;
        float previous = 0.0f;
        // With 1000 steps, i = 500 lands on 0.5, where the halves of the In/Out shapes meet, and
        // the last step lands on 1.
        for (int i = 1; i <= 1000; ++i) {
            const float v = Evaluate(e, static_cast<float>(i) / 1000.0f);
            // A change of 0.01 in a step of 0.001 means a slope of 10, so a smaller jump at the
            // seam can pass.
            EXPECT_LT(std::abs(v - previous), 0.01f) << "jump in ease " << int(e) << " at " << i;
            if (!back) {
                EXPECT_GE(v, previous) << "ease " << int(e) << " steps back at " << i;
            }
            previous = v;
        }
    }
}

TEST(EaseTest, OutBackOvershootsThenSettlesOnOne) {
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // Bounds the overshoot on both sides: more than 5 percent above the target, but less than 15.
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(peak, 1.15f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.999f), 1.0f, 1e-3f);
}

}  // namespace
