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

}  // namespace
