/*
 * Samples the looping tweens that TweenExtend starts, reading scale and outline width after set
 * stretches of simulated time. Each test starts a tween, steps the context by whole frames and
 * compares the value with the one worked out for that moment. The tweens advance only as frames
 * run, so the results do not depend on real time.
 */
#include <vector>

#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"
#include "framework/tools/TweenExtend.h"
#include "support/framework/FrameworkTest.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using QUARN::Util::Tools::TweenExtend;

namespace {

// A label with a font material of its own, as a text component with an outline would have.
class OutlinedText final : public engine::ComponentOf<OutlinedText> {
public:
    engine::Material font;
    // Returns a reference, so a width written through it lands in font, where the tests read it.
    engine::Material& FontMaterial() { return font; }
};

// RunSeconds drops any part of a frame, so pass multiples of 1/8: 0.3 s would run 2 frames, only
// 0.25 s.
class TweenExtendTest : public FrameworkTest {
protected:
    // Frames of 1/8 s add up exactly.
    void RunSeconds(float seconds) { ctx.RunFrames(static_cast<int>(seconds * 8), 0.125f); }
    engine::Transform& MakeButton() { return ctx.scene.CreateObject("Button").transform(); }
};

struct BreathCase {
    LoopType loop;
    Ease ease;
    float after;     // seconds
    float expected;  // scale on every axis
};

// At 0.625 s the second pass is a quarter done, which separates the modes: Yoyo is on its way back
// from 1.4 at 1.3, Restart has begun again from 1 and reached 1.1, and Incremental has gone on
// from 1.4 to 1.5. InQuad squares the progress, so halfway gives 1 + 0.4 * 0.25 = 1.1.
TEST_F(TweenExtendTest, ScaleBreathLoopsTheScaleWithTheGivenEaseAndLoopMode) {
    // From 1 towards 1.4 over 0.5 s.
    const std::vector<BreathCase> cases{
        {LoopType::Yoyo, Ease::Linear, 0.25f, 1.2f},
        {LoopType::Yoyo, Ease::Linear, 0.5f, 1.4f},
        {LoopType::Yoyo, Ease::Linear, 0.625f, 1.3f},
        {LoopType::Yoyo, Ease::Linear, 1.0f, 1.0f},
        {LoopType::Yoyo, Ease::Linear, 10.25f, 1.2f},
        {LoopType::Restart, Ease::Linear, 0.625f, 1.1f},
        {LoopType::Incremental, Ease::Linear, 0.625f, 1.5f},
        {LoopType::Incremental, Ease::Linear, 1.25f, 2.0f},
        {LoopType::Yoyo, Ease::InQuad, 0.25f, 1.1f},
    };
    for (const BreathCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << static_cast<int>(c.loop) << ", ease "
                                        << static_cast<int>(c.ease) << ", after " << c.after);
        // A fresh context for each case, so no tween or elapsed time carries over from the one
        // before.
        quillory_test::SteppedContext each;
        engine::Transform& button = each.scene.CreateObject("Button").transform();
        TweenExtend::ScaleBreath(button, 1.4f, 0.5f, c.ease, c.loop);
        each.RunFrames(static_cast<int>(c.after * 8), 0.125f);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(button.LocalScale()[axis], c.expected, 1e-4f) << axis;
    }
}

TEST_F(TweenExtendTest, ScaleBreathStartsFromTheCurrentScaleAndNeverEnds) {
    engine::Transform& tip = MakeButton();
    tip.SetLocalScale({2, 2, 2});
    engine::tween::TweenHandle pulse =
        TweenExtend::ScaleBreath(tip, 1.2f, 0.5f, Ease::Linear, LoopType::Yoyo);
    RunSeconds(0.25f);
    // Halfway from 2 to 1.2. The argument is therefore the scale to reach, not a factor on the
    // current one, which would give 2.2 here.
    EXPECT_NEAR(tip.LocalScale().y, 1.6f, 1e-4f);
    // 100 s is 200 passes of 0.5 s; an even number brings Yoyo back to the same point and
    // direction.
    RunSeconds(100);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_NEAR(tip.LocalScale().y, 1.6f, 1e-4f) << "a whole number of passes later";
}

TEST_F(TweenExtendTest, TextBreathPulsesTheOutlineAndTheScaleOneSecondEachWay) {
    auto& label = ctx.scene.CreateObject("Label").AddComponent<OutlinedText>();
    label.font.SetFloat("_OutlineWidth", 0.4f);
    TweenExtend::TextBreath(label);

    // Taken from the engine's default ease, so the expected midpoints follow that curve instead of
    // assuming a linear one.
    const float half = engine::tween::Evaluate(engine::tween::DefaultEase, 0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(label.font.GetFloat("_OutlineWidth"), 0.4f * (1 - half), 1e-4f);
    EXPECT_NEAR(label.transform().LocalScale().x, 1 + 0.1f * half, 1e-4f);

    RunSeconds(0.5f);
    EXPECT_NEAR(label.font.GetFloat("_OutlineWidth"), 0.0f, 1e-4f);
    EXPECT_NEAR(label.transform().LocalScale().z, 1.1f, 1e-4f);

    RunSeconds(1);
    EXPECT_NEAR(label.font.GetFloat("_OutlineWidth"), 0.4f, 1e-4f) << "back again";
    EXPECT_NEAR(label.transform().LocalScale().y, 1.0f, 1e-4f);

    // 43 s in all, an odd number of one-second passes, so the width is at its zero end. The two
    // active tweens are the outline's and the scale's.
    RunSeconds(41);
    EXPECT_NEAR(label.font.GetFloat("_OutlineWidth"), 0.0f, 1e-4f) << "still going";
    EXPECT_EQ(engine::tween::TweenRunner::Current().ActiveCount(), 2u);
}

TEST_F(TweenExtendTest, TextBreathStopsQuietlyWithItsText) {
    auto& label = ctx.scene.CreateObject("Label").AddComponent<OutlinedText>();
    TweenExtend::TextBreath(label);
    RunSeconds(0.5f);
    // Destroyed in mid-pass, with both tweens running; the frames that follow must drop them both.
    ctx.scene.Destroy(label.gameObject());
    RunSeconds(1);
    EXPECT_EQ(engine::tween::TweenRunner::Current().ActiveCount(), 0u);
}

}  // namespace
