/*
 * Runs four interface tweens side by side on an image, a text and a rectangle, and checks them
 * half way and after the end. The frame systems must be added before any frame runs, since they
 * are what moves the tweens on.
 */
#include <gtest/gtest.h>

#include "engine/FrameSystems.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "support/engine/UiTestScene.h"

using namespace engine;

namespace {

TEST(UiTweens, FillPositionColourAndFadeLandOnTheirTargets) {
    quillory_test::UiTestScene ui;
    AddFrameSystems(ui.ctx);
    GameObject& bar = ui.Element("bar", {0, 0}, {400, 40});
    auto& image = bar.AddComponent<Image>();
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0;
    GameObject& label = ui.Element("label", {0, 0}, {400, 100});
    auto& text = label.AddComponent<Text>();
    text.color = {1, 1, 1, 1};
    auto& rect = *label.GetComponent<RectTransform>();

    int done = 0;
    tween::FillAmountTo(image, 0.75f, 1.0f).SetEase(tween::Ease::Linear).OnComplete([&] { ++done; });
    tween::AnchorPosTo(rect, {0, 300}, 1.0f);
    tween::FadeTo(text, 0.0f, 0.5f);
    tween::ColorTo(image, {1, 0, 0, 1}, 0.5f);
    // 30 frames are 0.5 s: the fade and the colour have just ended, while the linear fill is at
    // half of 0.75, which is 0.375.
    ui.ctx.RunFrames(30, 1.0f / 60.0f);
    EXPECT_NEAR(image.fillAmount, 0.375f, 0.02f) << "linear: half way at half time";
    EXPECT_FLOAT_EQ(text.color.a, 0.0f);
    EXPECT_FLOAT_EQ(text.color.r, 1.0f) << "a fade leaves the colour alone";
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    // 70 frames in all, ten more than the one-second tweens need, so rounding in the summed time
    // cannot leave them unfinished.
    ui.ctx.RunFrames(40, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.75f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 300));
    // The label sits at the canvas centre, 960 of 1920 up, and the tween adds 300.
    EXPECT_FLOAT_EQ(label.transform().Position().y, 960.0f + 300.0f) << "what is drawn moved with it";
}

}  // namespace
