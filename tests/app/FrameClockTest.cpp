#include <gtest/gtest.h>

#include "app/platform/FrameClock.h"

namespace {

using quillory::FrameClock;
using quillory::FramePacer;

TEST(FrameClock, MeasuresStepsAndCapsStalls) {
    FrameClock clock;
    EXPECT_EQ(clock.Step(10.0), 0.0f);  // the first reading has nothing to measure from
    EXPECT_FLOAT_EQ(clock.Step(10.016), 0.016f);
    EXPECT_FLOAT_EQ(clock.Step(12.0), static_cast<float>(FrameClock::MaxStep));  // a two-second stall
    EXPECT_FLOAT_EQ(clock.Step(12.05), 0.05f);                                   // and on as before
    EXPECT_EQ(clock.Step(12.0), 0.0f);  // a clock that steps back gives no negative time
}

TEST(FrameClock, RestartForgetsThePause) {
    FrameClock clock;
    clock.Restart(0.0);
    EXPECT_FLOAT_EQ(clock.Step(0.02), 0.02f);
    clock.Restart(30.0);  // back from the background
    EXPECT_FLOAT_EQ(clock.Step(30.01), 0.01f);
}

TEST(FramePacer, SpacesFramesAtTheTargetRate) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitBefore(1.0, 50), 0.0);              // the first frame goes at once
    EXPECT_NEAR(pacer.WaitBefore(1.005, 50), 0.015, 1e-9);  // 20 ms apart at 50 fps
    EXPECT_NEAR(pacer.WaitBefore(1.02, 50), 0.02, 1e-9);    // on schedule: a full period
    // Far behind: no burst of frames to catch up, the schedule starts again.
    EXPECT_EQ(pacer.WaitBefore(5.0, 50), 0.0);
    EXPECT_NEAR(pacer.WaitBefore(5.0, 50), 0.02, 1e-9);
}

TEST(FramePacer, WithoutATargetPacesAtSixty) {
    for (int fps : {0, -1}) {
        FramePacer pacer;
        (void)pacer.WaitBefore(2.0, fps);
        EXPECT_NEAR(pacer.WaitBefore(2.0, fps), 1.0 / 60.0, 1e-9) << fps;
    }
}

}  // namespace
