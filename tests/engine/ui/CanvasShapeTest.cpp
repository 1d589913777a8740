// The canvas on screens of every shape: the scale that keeps the authored layout whole, and the safe area
// that edge-anchored elements keep inside.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace {

using engine::Canvas;
using engine::RectTransform;

TEST(CanvasShape, ExpandKeepsTheReferenceWholeAndGainsRoomAlongTheLongerSide) {
    const struct {
        int w, h;
        float scale;
        glm::vec2 size;  // canvas units
    } cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},
        {1080, 2520, 1.0f, {1080, 2520}},            // a tall phone: the width holds, more height
        {1536, 2048, 2048.0f / 1920, {1440, 1920}},  // a tablet: the height holds, more width
        {540, 960, 0.5f, {1080, 1920}},
    };
    for (const auto& c : cases) {
        engine::Context ctx;
        auto& canvas = ctx.scene.CreateObject("Canvas").AddComponent<Canvas>();
        canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
        canvas.Apply({c.w, c.h});
        EXPECT_FLOAT_EQ(canvas.LastScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.Size().x, c.size.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.Size().y, c.size.y, 0.5f) << c.w << "x" << c.h;
        // Blending width and height instead would cut the tall phone's sides.
        canvas.screenMatchMode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
        canvas.Apply({c.w, c.h});
        if (c.h * 1080 > c.w * 1920) EXPECT_LT(canvas.Size().x, 1079.0f) << c.w << "x" << c.h;
    }
}

TEST(CanvasShape, CornerElementsKeepInsideTheSafeArea) {
    engine::Context ctx;
    auto& canvas = ctx.scene.CreateObject("Canvas").AddComponent<Canvas>();
    canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
    engine::GameObject& gear = ctx.scene.CreateObject("Gear", &canvas.transform());
    auto& rect = gear.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};  // top left, 20 units in
    rect.sizeDelta = {100, 100};
    rect.SetAnchoredPosition({70, -70});

    const engine::Screen screens[] = {
        {1080, 1920},
        // A notch of 141 pixels and a home bar of 102, rounded corners 30 in at the sides.
        {1170, 2532, 30, 30, 141, 102},
    };
    for (const engine::Screen& screen : screens) {
        canvas.Apply(screen);
        const float scale = canvas.LastScaleFactor();
        glm::vec2 corners[4];
        rect.GetWorldCorners(corners);
        // The gear 20 units in from the safe area's top left, at this scale.
        const glm::vec2 origin = screen.SafeOrigin();
        const glm::vec2 low(origin.x + 20 * scale, origin.y + screen.SafeSize().y - 120 * scale);
        EXPECT_NEAR(corners[0].x, low.x, 0.05f) << screen.width;
        EXPECT_NEAR(corners[0].y, low.y, 0.05f) << screen.width;
        EXPECT_NEAR(corners[2].x, low.x + 100 * scale, 0.05f) << screen.width;
        EXPECT_NEAR(corners[2].y, low.y + 100 * scale, 0.05f) << screen.width;
        EXPECT_GE(corners[0].x, static_cast<float>(screen.safeLeft));
        EXPECT_LE(corners[2].y, static_cast<float>(screen.height - screen.safeTop));
    }
}

TEST(CanvasShape, InsetsNeverTakeMoreThanAQuarterOfTheScreen) {
    const engine::Screen screen{400, 800, 500, 0, 300, 0};
    EXPECT_EQ(screen.SafeOrigin(), glm::vec2(100, 0));
    EXPECT_EQ(screen.SafeSize(), glm::vec2(300, 600));
}

}  // namespace
