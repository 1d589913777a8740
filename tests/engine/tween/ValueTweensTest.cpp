// The getter/setter tweens, through the kind of one-line wrappers the UI layer adds for its own types.
#include "support/engine/TweenTestKit.h"

using namespace engine;
using namespace engine::tween;
using namespace quillory_test;

namespace {

// Stands in for a UI image with a fill amount and an anchored position.
struct ImageStub final : ComponentOf<ImageStub> {
    float fillAmount = 0;
    glm::vec2 anchoredPosition{0.0f};
    Color color = Color::White();
};

// Both lambdas hold a reference to the component, not a copy, so it must live as long as the tween
// can still call them. The same goes for the wrappers below.
TweenHandle FillAmountTo(ImageStub& i, float fill, float duration) {
    return FloatTo(
        i, [&i] { return i.fillAmount; }, [&i](float f) { i.fillAmount = f; }, fill, duration);
}
TweenHandle AnchorPosTo(ImageStub& i, glm::vec2 p, float duration) {
    return Vec2To(
        i, [&i] { return i.anchoredPosition; }, [&i](glm::vec2 v) { i.anchoredPosition = v; }, p, duration);
}
// Reads and writes y alone, so x is left to whichever tween moves the whole vector.
TweenHandle AnchorPosYTo(ImageStub& i, float y, float duration) {
    return FloatTo(
        i, [&i] { return i.anchoredPosition.y; }, [&i](float v) { i.anchoredPosition.y = v; }, y, duration);
}
TweenHandle ImageFadeTo(ImageStub& i, float alpha, float duration) {
    return FloatTo(
        i, [&i] { return i.color.a; }, [&i](float a) { i.color.a = a; }, alpha, duration);
}

TEST_F(TweenTest, UiStyleTweensThroughGetterAndSetter) {
    ImageStub& image = object.AddComponent<ImageStub>();
    int closed = 0;
    // The action starts another tween while the runner is ending this one. The new tween must not
    // advance in that same frame: the fill is still exactly 1 after frame 60, and 60 more frames
    // bring it to 0.
    FillAmountTo(image, 1.0f, 1.0f).OnComplete([&] {
        ++closed;
        FillAmountTo(image, 0.0f, 1.0f);
    });
    // Writes y as well until it ends at frame 30. Its x of 100 then stays, while y follows the
    // tween below to -20.
    AnchorPosTo(image, {100, 50}, 0.5f);
    AnchorPosYTo(image, -20, 1.0f);  // made later: has the last word on y
    ImageFadeTo(image, 0.0f, 1.0f);
    ctx.RunFrames(60);
    EXPECT_EQ(image.fillAmount, 1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(image.anchoredPosition, glm::vec2(100, -20));
    EXPECT_EQ(image.color, Color(1, 1, 1, 0));
    ctx.RunFrames(60);
    EXPECT_EQ(image.fillAmount, 0.0f);
}

TEST_F(TweenTest, GenericVectorAndColourTweens) {
    // The tweened values are locals reached by reference; the dial is only the component the
    // tweens are made on.
    glm::vec3 v{0.0f};
    Color c = Color::Black();
    Vec3To(
        dial, [&v] { return v; }, [&v](glm::vec3 x) { v = x; }, {1, 2, 3}, 0.5f);
    ColorTo(
        dial, [&c] { return c; }, [&c](Color x) { c = x; }, Color::White(), 0.5f)
        .SetEase(Ease::Linear);
    ctx.RunFrames(15);
    // 15 of 30 frames in linear ease give half way from black to white. Both colours are opaque,
    // so alpha must stay at 1 throughout. The vector runs on the default ease and is checked only
    // at its end.
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_EQ(c.a, 1.0f);
    ctx.RunFrames(15);
    EXPECT_EQ(v, glm::vec3(1, 2, 3));
    EXPECT_EQ(c, Color::White());
}

}  // namespace
