/*
 * Evaluates animation curves at times with known results, covering the ready-made shapes,
 * tangents, times outside the keys and curves with few or no keys. Curves are built from keys of
 * time, value, in tangent and out tangent, and are read through Evaluate. Exact comparison is used
 * where a key's value should come back untouched, and a tolerance where the curve interpolates.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

struct Sample {
    const char* curve;
    float time;
    float expected;
};

TEST(AnimationCurveTest, FactoriesAtKnownPoints) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve steep = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve bump = AnimationCurve::Bump();
    // An unknown name falls through to bump, so a misspelt row in the table is tested against the
    // wrong curve.
    const auto pick = [&](const char* name) -> const AnimationCurve& {
        const std::string n = name;
        return n == "linear" ? linear : n == "steep" ? steep : n == "smooth" ? smooth : bump;
    };
    // Smooth follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Steep rises 4 over 2
    // seconds, so 0.5 gives 1.
    const Sample samples[] = {
        {"linear", 0.25f, 0.25f},    {"linear", 0.8f, 0.8f},      {"steep", 0.5f, 1.0f},
        {"steep", 1.5f, 3.0f},       {"smooth", 0.25f, 0.15625f}, {"smooth", 0.5f, 0.5f},
        {"smooth", 0.75f, 0.84375f}, {"bump", 0.0f, 0.0f},        {"bump", 0.25f, 0.5f},
        {"bump", 0.5f, 1.0f},        {"bump", 0.75f, 0.5f},       {"bump", 1.0f, 0.0f},
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(pick(s.curve).Evaluate(s.time), s.expected, 1e-6f) << s.curve << " at " << s.time;
}

TEST(AnimationCurveTest, HermiteUsesTheOutTangentOfTheLeftKeyAndTheInTangentOfTheRightOne) {
    // Only the tangents that face the span count: the left key's in tangent and the right key's out tangent
    // are decoys.
    const AnimationCurve curve{{0, 0, 100, 2}, {1, 1, 0, -100}};
    // Halfway, the end values add 0.5 * 0 + 0.5 * 1 and the tangents 0.125 * 2 - 0.125 * 0, which
    // makes 0.75. Either decoy would throw this far off.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-6f);
}

TEST(AnimationCurveTest, HoldsEndValuesOutsideItsKeysAndSortsKeysGivenOutOfOrder) {
    const AnimationCurve curve{{2, 5}, {1, 3}};
    EXPECT_EQ(curve.Keys().front().time, 1.0f);
    EXPECT_EQ(curve.Evaluate(-10), 3.0f);
    EXPECT_EQ(curve.Evaluate(1), 3.0f);
    EXPECT_EQ(curve.Evaluate(2), 5.0f);
    EXPECT_EQ(curve.Evaluate(99), 5.0f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 4.0f, 1e-6f);

    AnimationCurve grown = curve;
    // The key goes in by time, between those at 1 and 2, hence index 1 below.
    grown.AddKey({1.5f, 0});
    EXPECT_EQ(grown.Keys()[1].time, 1.5f);
    EXPECT_EQ(grown.Evaluate(1.5f), 0.0f);
}

TEST(AnimationCurveTest, EmptySingleAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve({{1, 7}}).Evaluate(-1), 7.0f);
    EXPECT_EQ(AnimationCurve({{1, 7}}).Evaluate(4), 7.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite out tangent makes a step: the left value 1 holds up to the next key, and the
    // value 2 applies from exactly that key's time.
    const AnimationCurve step{{0, 1, 0, inf}, {1, 2}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 2.0f);
}

}  // namespace
