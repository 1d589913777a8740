/*
 * Checks how clock readings become whole fixed steps, and how long a frame has to wait to keep a
 * target rate. Times are passed in by hand, so nothing here sleeps or depends on the machine's
 * speed. Both classes carry state from one call to the next, which makes the order of the calls
 * part of each test.
 */
#include <gtest/gtest.h>

#include "app/platform/FrameClock.h"

namespace {

using quillory::FrameClock;
using quillory::FramePacer;

TEST(FrameClock, SpendsTheTimeInWholeFixedSteps) {
    const double step = 1.0 / 60.0;
    const struct {
        double now;
        int steps;
        const char* what;
    } readings[] = {
        {10.0, 0, "the first reading has nothing to measure from"},
        {10.0 + step, 1, "one period, one step"},
        {10.0 + 1.5 * step, 0, "half a step is kept for later"},
        {10.0 + 2.0 * step, 1, "and spent with the next half"},
        {10.0 + 2.0 * step + 0.03, 1, "a slow frame: the whole steps in it"},
        {10.0 + 5.0 * step - 0.00001, 2, "a hair early still takes its step"},
        {12.0, FrameClock::MaxSteps, "a two-second stall: a few steps, not 120"},
        {12.0 + step, 1, "and on as before, the stall forgotten"},
        {11.0, 0, "a clock that steps back gives no time"},
        {12.0 + 2.0 * step, 1, "nor does it owe any afterwards"},
    };
    // One clock takes all the rows in order, so each count includes what earlier rows left over.
    // The slow frame of 0.03 s is 1.8 steps: one is spent and 0.8 kept. The next reading ends
    // three steps after the row before the slow frame, so two are due, although it comes 0.00001 s
    // early.
    FrameClock clock;
    for (const auto& r : readings) EXPECT_EQ(clock.StepsDue(r.now, step), r.steps) << r.what;
}

TEST(FrameClock, StepsAddUpToTheTimeAtAnyFrameRate) {
    const double step = 1.0 / 60.0;
    for (double frame : {1.0 / 144.0, 1.0 / 60.0, 1.0 / 50.0, 1.0 / 30.0}) {
        FrameClock clock;
        int steps = clock.StepsDue(0.0, step);
        for (int i = 1; i <= 600; ++i) steps += clock.StepsDue(i * frame, step);
        // At 144 frames a second, 600 frames last about 4.17 s, which is 250 steps. The tolerance
        // of one step covers a remainder not yet spent.
        EXPECT_NEAR(steps, 600 * frame / step, 1.0) << frame;
    }
}

TEST(FrameClock, RestartForgetsThePause) {
    const double step = 1.0 / 60.0;
    FrameClock clock;
    clock.Restart(0.0);
    EXPECT_EQ(clock.StepsDue(0.5 * step, step), 0);
    clock.Restart(30.0);  // back from the background: the half step before it is gone too
    // Had the half step survived the restart, 0.5 + 0.6 = 1.1 would give a step here.
    EXPECT_EQ(clock.StepsDue(30.0 + 0.6 * step, step), 0);
    EXPECT_EQ(clock.StepsDue(30.0 + step, step), 1);
}

TEST(FrameClock, AStartWithAStepDueTicksAtOnceAndThenKeepsTheRate) {
    const double step = 1.0 / 60.0;
    FrameClock clock;
    // The step due at the start is extra: the next one still comes a full period after 5.0, not
    // sooner.
    clock.StartWithStepDue(5.0, step);
    EXPECT_EQ(clock.StepsDue(5.0, step), 1) << "the first frame does not wait";
    EXPECT_EQ(clock.StepsDue(5.0 + 0.5 * step, step), 0);
    EXPECT_EQ(clock.StepsDue(5.0 + step, step), 1);
}

TEST(FramePacer, SpacesFramesAtTheTargetRate) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitBefore(1.0, 50), 0.0);              // the first frame goes at once
    // The frame at 1.0 puts the next at 1.02, so 0.015 s remain. The call also books that slot,
    // which is why asking at 1.02 waits until 1.04.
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
        // The first call only starts the schedule; asking again at the same time shows the bare
        // period.
        EXPECT_NEAR(pacer.WaitBefore(2.0, fps), 1.0 / 60.0, 1e-9) << fps;
    }
}

}  // namespace
