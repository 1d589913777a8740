#include <gtest/gtest.h>

#include "engine/backend/plan/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::Viewport;

TEST(Letterbox, KeepsANineBySixteenViewCentred) {
    const struct {
        int w, h;
        Viewport view;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},  // exactly portrait: the whole drawable
        {1080, 1920, {0, 0, 1080, 1920}},
        {900, 600, {281, 0, 338, 600}},  // landscape: bars left and right
        {1920, 1080, {656, 0, 608, 1080}},
        {540, 1200, {0, 120, 540, 960}},  // taller than portrait: bars above and below
        {541, 960, {0, 0, 540, 960}},     // one spare column: nothing to centre in
        {1, 1, {0, 0, 1, 1}},             // tiny or nothing: never empty
        {0, 0, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Letterbox(c.w, c.h), c.view) << c.w << "x" << c.h;
}

TEST(Letterbox, WindowPointsLandInViewPixelsFromTheBottomLeft) {
    const Viewport view = Letterbox(900, 600);  // x 281..619
    // Window origin top left; the view's origin bottom left of its own rectangle.
    EXPECT_EQ(engine::WindowToView({281, 600}, {900, 600}, {900, 600}, view), glm::vec2(0, 0));
    EXPECT_EQ(engine::WindowToView({619, 0}, {900, 600}, {900, 600}, view), glm::vec2(338, 600));
    EXPECT_EQ(engine::WindowToView({450, 300}, {900, 600}, {900, 600}, view), glm::vec2(169, 300));
    // On a bar: outside the view.
    EXPECT_LT(engine::WindowToView({100, 300}, {900, 600}, {900, 600}, view).x, 0.0f);
}

TEST(Letterbox, HighDpiWindowsScaleUnitsToPixels) {
    // A 540x960 window with a 1080x1920 drawable: each window unit is two pixels.
    const Viewport view = Letterbox(1080, 1920);
    EXPECT_EQ(engine::WindowToView({270, 480}, {540, 960}, {1080, 1920}, view), glm::vec2(540, 960));
    EXPECT_EQ(engine::WindowToView({0, 960}, {540, 960}, {1080, 1920}, view), glm::vec2(0, 0));
}

TEST(FitView, PortraitShapesFromTallPhonesToTabletsAreFilledWhole) {
    const struct {
        int w, h;
        Viewport view;
    } cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},  // 9:16
        {1080, 2340, {0, 0, 1080, 2340}},  // 9:19.5
        {1080, 2520, {0, 0, 1080, 2520}},  // 9:21, the tallest filled
        {1536, 2048, {0, 0, 1536, 2048}},  // 3:4, the widest filled
        {1170, 2532, {0, 0, 1170, 2532}},
        {1000, 3000, {0, 333, 1000, 2333}},  // taller than 9:21: 9:21 centred
        {2532, 1170, {827, 0, 878, 1170}},   // landscape: 3:4 centred
        {1537, 2048, {0, 0, 1536, 2048}},    // a column past 3:4: nothing to centre in
        {0, 0, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FitView(c.w, c.h), c.view) << c.w << "x" << c.h;
}

TEST(FitView, SafeInsetsReachIntoTheViewInPixelsLessTheMarginAroundIt) {
    const struct {
        Viewport view;
        glm::ivec4 insets;  // window units: top, right, bottom, left
        glm::ivec2 window, drawable;
        int top, right, bottom, left;
    } cases[] = {
        // A phone at three pixels a unit: a 47-unit notch and a 34-unit home bar.
        {{0, 0, 1170, 2532}, {47, 0, 34, 0}, {390, 844}, {1170, 2532}, 141, 0, 102, 0},
        // A fraction of a pixel still keeps its whole pixel clear.
        {{0, 0, 1024, 2283}, {10, 0, 0, 0}, {390, 870}, {1024, 2283}, 27, 0, 0, 0},
        // Landscape: the view's margins already keep the sides clear of the notch.
        {{827, 0, 878, 1170}, {0, 47, 21, 47}, {844, 390}, {2532, 1170}, 0, 0, 63, 0},
        {{827, 0, 878, 1170}, {0, 300, 0, 0}, {844, 390}, {2532, 1170}, 0, 73, 0, 0},
    };
    for (const auto& c : cases) {
        const engine::Screen s = engine::ViewScreenOf(c.view, c.insets, c.window, c.drawable);
        EXPECT_EQ(s.width, c.view.width);
        EXPECT_EQ(s.height, c.view.height);
        EXPECT_EQ(glm::ivec4(s.safeTop, s.safeRight, s.safeBottom, s.safeLeft),
                  glm::ivec4(c.top, c.right, c.bottom, c.left))
            << c.view.width << "x" << c.view.height;
    }
}

}  // namespace
