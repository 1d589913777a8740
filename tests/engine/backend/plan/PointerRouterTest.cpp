#include <gtest/gtest.h>

#include "engine/backend/plan/PointerRouter.h"

namespace {

using engine::Input;
using engine::PointerRouter;

TEST(PointerRouter, OneFingerIsOnePressEvenWithTheMouseTheSystemMakesUpForIt) {
    Input input;
    PointerRouter router;
    router.FingerDown(input, 7, {10, 20});
    router.MouseDown(input, {10, 20}, true);  // the same touch, again as a mouse
    EXPECT_TRUE(input.pointerPressed && input.pointerHeld);
    input.EndFrame();
    router.MouseMove(input, {99, 99}, true);
    router.FingerMove(input, 7, {12, 24});
    EXPECT_EQ(input.pointerPosition, glm::vec2(12, 24));
    EXPECT_FALSE(input.pointerPressed);  // no second press
    router.MouseUp(input, {12, 24}, true);
    EXPECT_TRUE(input.pointerHeld);  // only the finger lifting ends it
    router.FingerUp(input, 7, {13, 25});
    EXPECT_TRUE(input.pointerReleased && !input.pointerHeld);
    EXPECT_EQ(input.pointerPosition, glm::vec2(13, 25));
}

TEST(PointerRouter, OtherFingersAndTheMouseWaitForTheFirstFinger) {
    Input input;
    PointerRouter router;
    router.FingerDown(input, 1, {10, 10});
    input.EndFrame();
    router.FingerDown(input, 2, {50, 50});
    router.FingerMove(input, 2, {60, 60});
    router.MouseDown(input, {70, 70}, false);
    router.MouseMove(input, {80, 80}, false);
    EXPECT_EQ(input.pointerPosition, glm::vec2(10, 10));
    router.FingerUp(input, 2, {60, 60});
    EXPECT_TRUE(input.pointerHeld);
    router.FingerUp(input, 1, {11, 11});
    EXPECT_FALSE(input.pointerHeld);
    input.EndFrame();
    // The first finger is gone: a new first finger, or the mouse, is the pointer now.
    router.MouseDown(input, {5, 5}, false);
    EXPECT_TRUE(input.pointerPressed);
    router.MouseMove(input, {6, 6}, false);
    router.MouseUp(input, {7, 7}, false);
    EXPECT_TRUE(input.pointerReleased);
    EXPECT_EQ(input.pointerPosition, glm::vec2(7, 7));
}

TEST(PointerRouter, LosingFocusEndsAPressWhereItWas) {
    Input input;
    PointerRouter router;
    router.FingerDown(input, 3, {30, 40});
    input.EndFrame();
    router.FocusLost(input);
    EXPECT_TRUE(input.pointerReleased && !input.pointerHeld);
    EXPECT_EQ(input.pointerPosition, glm::vec2(30, 40));
    input.EndFrame();
    router.FingerUp(input, 3, {31, 41});  // the lift that comes later is not a second release
    EXPECT_FALSE(input.pointerReleased);
    router.MouseDown(input, {1, 1}, false);  // and the mouse works again
    EXPECT_TRUE(input.pointerPressed);
}

}  // namespace
