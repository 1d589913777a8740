// Kills, completion actions, the frame a tween starts in, and targets that go away.
#include <memory>

#include "support/engine/TweenTestKit.h"

using namespace engine;
using namespace engine::tween;
using namespace quillory_test;

namespace {

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompleting) {
    int done = 0;
    TweenHandle h = TurnTo(dial, 1.0f, 1.0f).OnComplete([&] { ++done; });
    ctx.RunFrames(20);
    const float stood = dial.value;
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    ctx.RunFrames(60);
    EXPECT_EQ(dial.value, stood);
    EXPECT_EQ(done, 0);
    h.Kill();
    h.Kill(true);
    EXPECT_EQ(done, 0) << "a dead tween cannot be completed later";
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndReportsOnce) {
    int done = 0;
    TweenHandle h = TurnTo(dial, 1.0f, 1.0f).SetLoops(2, LoopType::Incremental).OnComplete([&] { ++done; });
    ctx.RunFrames(3);
    h.Kill(true);
    EXPECT_EQ(dial.value, 2.0f);
    EXPECT_EQ(done, 1);

    // Before its first step it still starts from the target's value.
    dial.value = 5.0f;
    TweenHandle fresh = TurnTo(dial, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    fresh.Kill(true);
    EXPECT_EQ(dial.value, 5.0f);
    EXPECT_EQ(done, 2);

    // An endless tween has no end to jump to: it just stops.
    TweenHandle endless = TurnTo(dial, 1.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++done; });
    ctx.RunFrames(10);
    const float stood = dial.value;
    endless.Kill(true);
    EXPECT_EQ(dial.value, stood);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, KilledFromItsOwnCompletionAction) {
    int done = 0;
    TweenHandle h;
    h = TurnTo(dial, 1.0f, 0.5f).OnComplete([&] {
        ++done;
        h.Kill(true);
        h.Kill();
        h.OnComplete([&] { done += 100; });  // replacing the running action must be harmless too
    });
    ctx.RunFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(dial.value, 1.0f);
    EXPECT_FALSE(h.IsActive());
}

// The killed tween may be later in the list (not stepped yet this frame) or earlier (already stepped).
TEST_F(TweenTest, KilledFromAnotherTweensCompletionAction) {
    for (bool victimFirst : {false, true}) {
        Dial& victimDial = object.AddComponent<Dial>();
        int victimDone = 0;
        TweenHandle victim;
        const auto startVictim = [&] {
            victim = TurnTo(victimDial, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++victimDone; });
        };
        if (victimFirst) startVictim();
        float victimAtKill = -1;
        TurnTo(dial, 1.0f, 0.5f).OnComplete([&] {
            victim.Kill();
            victimAtKill = victimDial.value;
        });
        if (!victimFirst) startVictim();

        ctx.RunFrames(30);
        EXPECT_FALSE(victim.IsActive());
        EXPECT_NEAR(victimAtKill, victimFirst ? 0.5f : 29.0f / 60.0f, 1e-5f);
        EXPECT_EQ(victimDial.value, victimAtKill) << "no step after the kill";
        ctx.RunFrames(60);
        EXPECT_EQ(victimDial.value, victimAtKill);
        EXPECT_EQ(victimDone, 0);
    }
}

// The "from" is read at the first step, so a tween started from a completion action carries on from where
// the first one ended, and it starts on the next frame.
TEST_F(TweenTest, ChainedTweenStartsFromTheEndOfThePreviousOneOnTheNextFrame) {
    int secondDone = 0;
    TurnTo(dial, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        TurnTo(dial, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++secondDone; });
    });
    ctx.RunFrames(30);
    EXPECT_EQ(dial.value, 1.0f) << "the follow-up does not step in the frame it was made";
    ctx.RunFrames(1);
    EXPECT_NEAR(dial.value, 1.0f + 2.0f / 30.0f, 1e-5f);
    ctx.RunFrames(28);
    EXPECT_EQ(secondDone, 0);
    ctx.RunFrames(1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(dial.value, 3.0f);
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstStepNotAtCreation) {
    TurnTo(dial, 1.0f, 1.0f).SetEase(Ease::Linear);
    dial.value = 9.0f;
    ctx.RunFrames(2, 0.25f);
    EXPECT_NEAR(dial.value, 5.0f, 1e-5f);
}

// Starts a tween from its first per-frame step, i.e. during a frame but before the tween phase.
struct Starter final : ComponentOf<Starter> {
    Handle<Dial> dial;
    bool started = false;
    void OnUpdate(float) override {
        if (started) return;
        started = true;
        TurnTo(*dial, 1.0f, 1.0f).SetEase(Ease::Linear);
    }
};

// A system of a later phase that exists before the runner does.
struct LateProbe final : FrameSystem {
    void Step(float) override {}
};

TEST_F(TweenTest, TweenMadeBeforeTheTweenPhaseStepsInThatFrame) {
    // The runner does not exist yet: it is made on first use in the middle of the frame.
    ctx.AddSystem<LateProbe>(FramePhase::Late);
    object.AddComponent<Starter>().dial = dial;
    ctx.RunFrames(1);
    EXPECT_NEAR(dial.value, Frame, 1e-6f);
    ctx.RunFrames(59);
    EXPECT_EQ(dial.value, 1.0f);
}

struct Sink {
    int writes = 0;
};

// The setter writes outside the owner, so a write after the owner's end would show.
TweenHandle Track(Dial& owner, Sink& sink, float duration) {
    return FloatTo(
        owner, [] { return 0.0f; }, [&sink](float) { ++sink.writes; }, 1.0f, duration);
}

TEST_F(TweenTest, EndsQuietlyWhenItsTargetIsDestroyed) {
    Sink sink;
    int done = 0;
    TweenHandle h = Track(dial, sink, 1.0f).OnComplete([&] { ++done; });
    ctx.RunFrames(10);
    EXPECT_EQ(sink.writes, 10);
    ctx.scene.Destroy(object);
    ctx.RunFrames(1);  // the destruction lands at the end of this frame
    const int writes = sink.writes;
    ctx.RunFrames(120);
    EXPECT_EQ(sink.writes, writes);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Runner().ActiveCount(), 0u);
    h.Kill();
    h.Kill(true);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(sink.writes, writes);
}

TEST_F(TweenTest, KillingATweenWhoseTargetWasDestroyedIsSafe) {
    Sink sink;
    int done = 0;
    TweenHandle soft = Track(dial, sink, 1.0f).OnComplete([&] { ++done; });
    TweenHandle hard = Track(dial, sink, 1.0f).OnComplete([&] { ++done; });
    ctx.RunFrames(3);
    TweenHandle unstarted = Track(dial, sink, 1.0f).OnComplete([&] { ++done; });
    ctx.scene.Destroy(object);
    ctx.scene.Flush(0);  // gone before any tween notices
    const int writes = sink.writes;
    soft.Kill();
    hard.Kill(true);
    unstarted.Kill(true);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(sink.writes, writes);
    ctx.RunFrames(2);
    EXPECT_EQ(Runner().ActiveCount(), 0u);
}

TEST(TweenHandleTest, EmptyHandlesAndHandlesThatOutliveTheirContextAreHarmless) {
    TweenHandle empty;
    empty.SetEase(Ease::Linear).SetLoops(3).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());

    TweenHandle survivor;
    {
        Context ctx;
        Dial& d = ctx.scene.CreateObject("d").AddComponent<Dial>();
        survivor = TurnTo(d, 1.0f, 1.0f);
        ctx.RunFrames(1);
        EXPECT_TRUE(survivor.IsActive());
    }
    EXPECT_FALSE(survivor.IsActive());
    survivor.SetLoops(-1).Kill(true);
}

}  // namespace
