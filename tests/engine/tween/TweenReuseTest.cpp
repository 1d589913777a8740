// Finished tweens are set up again for the next tween of their kind: handles to the old run must go
// stale, and nothing of the old run may leak into the new one.
#include <array>
#include <memory>

#include "support/engine/TweenTestKit.h"

using namespace engine;
using namespace engine::tween;
using namespace quillory_test;

namespace {

// Runs a tween to its end and one frame more, so the runner has filed it for reuse.
void Finish(Context& ctx, const TweenHandle& h) {
    while (h.IsActive()) ctx.RunFrames(1);
    // IsActive() already turns false when the tween ends, but filing it for reuse takes this
    // further frame; without it the next tween might get other storage and the tests would prove
    // nothing.
    ctx.RunFrames(1);
}

// One call made through a handle whose tween has ended. A plain function pointer takes only
// lambdas without captures, so the counter that an OnComplete action needs is passed in as
// oldDone.
struct StaleCall {
    const char* name;
    void (*call)(TweenHandle&, int& oldDone);
};

TEST_F(TweenTest, AHandleToAFinishedTweenNeverTouchesTheTweenReusingItsStorage) {
    const std::array<StaleCall, 5> calls{{
        {"Kill", [](TweenHandle& h, int&) { h.Kill(); }},
        {"Kill(true)", [](TweenHandle& h, int&) { h.Kill(true); }},
        {"SetEase", [](TweenHandle& h, int&) { h.SetEase(Ease::InBack); }},
        {"SetLoops", [](TweenHandle& h, int&) { h.SetLoops(-1, LoopType::Yoyo); }},
        {"OnComplete", [](TweenHandle& h, int& oldDone) { h.OnComplete([&oldDone] { ++oldDone; }); }},
    }};
    for (const StaleCall& c : calls) {
        SCOPED_TRACE(c.name);
        // Each pass gets a dial of its own that starts at 0, so the halfway value checked below
        // doesn't depend on an earlier pass.
        Dial& other = object.AddComponent<Dial>();
        TweenHandle old = TurnTo(dial, 1.0f, 0.1f);
        Finish(ctx, old);

        int done = 0;
        int oldDone = 0;
        // Made after the old tween was filed, so this is the one that can take over its storage.
        TweenHandle fresh = TurnTo(other, 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
        c.call(old, oldDone);
        EXPECT_FALSE(old.IsActive());
        EXPECT_TRUE(fresh.IsActive());
        ctx.RunFrames(30);
        // 30 frames are half of the 1 s run, so linear from 0 to 2 gives 1. A call that got
        // through would show here or below: a kill stops the tween, InBack is still below its
        // start at half time, and endless loops would keep it active after frame 60.
        EXPECT_NEAR(other.value, 1.0f, 1e-3f) << "still linear and halfway";
        ctx.RunFrames(30);
        EXPECT_FALSE(fresh.IsActive());
        EXPECT_FLOAT_EQ(other.value, 2.0f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(oldDone, 0);
        // Nothing may be left running, or the next pass would no longer reuse the tween this one
        // finished.
        EXPECT_EQ(Runner().ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, AReusedTweenStartsWithDefaultSettingsAndNoOldAction) {
    // The curve stays at 0 from time 0 to 1, so if it leaked into the next tween the dial would
    // still stand at 0 halfway.
    AnimationCurve flat = AnimationCurve::Linear(0, 0, 1, 0);
    int oldDone = 0;
    TweenHandle old =
        TurnTo(dial, 5.0f, 0.5f).SetEase(flat).SetLoops(-1, LoopType::Incremental).OnComplete([&] {
            ++oldDone;
        });
    // 10 frames are about 0.17 s of a 0.5 s pass, so the kill comes in the middle of the first
    // one.
    ctx.RunFrames(10);
    old.Kill();
    ctx.RunFrames(1);

    // From 0 to 1 the dial's value is the eased fraction itself, which lets it be compared with
    // Evaluate directly.
    dial.value = 0;
    TweenHandle fresh = TurnTo(dial, 1.0f, 1.0f);
    ctx.RunFrames(30);
    EXPECT_NEAR(dial.value, Evaluate(DefaultEase, 0.5f), 1e-3f) << "default ease, not the old curve";
    ctx.RunFrames(30);
    EXPECT_FALSE(fresh.IsActive()) << "one pass, not the old endless loops";
    EXPECT_FLOAT_EQ(dial.value, 1.0f);
    EXPECT_EQ(oldDone, 0);
}

TEST_F(TweenTest, AReusedPathTweenFollowsOnlyItsOwnPoints) {
    // The first path has four points and the second only one, so points left over from the first
    // would carry the second past its target.
    TweenHandle first = PathTo(transform, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}, 0.5f);
    Finish(ctx, first);
    ExpectNear(transform.Position(), {0, 1, 1});

    transform.SetPosition({0, 0, 0});
    TweenHandle second = PathTo(transform, {{2, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    ctx.RunFrames(30);
    ExpectNear(transform.Position(), {1, 0, 0});
    Finish(ctx, second);
    ExpectNear(transform.Position(), {2, 0, 0});
}

TEST_F(TweenTest, CompletionActionsOfAnySizeRunOnceAndReleaseTheirCaptures) {
    auto token = std::make_shared<int>(0);
    // The padding alone fills Capacity, and the shared pointer takes the size beyond it.
    struct Big {
        std::shared_ptr<int> token;
        std::array<char, Action::Capacity> padding{};  // too big to live in place
        void operator()() const { ++*token; }
    };
    TweenHandle big = TurnTo(dial, 1.0f, 0.1f).OnComplete(Big{token});
    TweenHandle small = TurnTo(dial, 1.0f, 0.1f).OnComplete([token] { ++*token; });
    TweenHandle killed = TurnTo(dial, 1.0f, 0.1f).OnComplete([token] { ++*token; });
    killed.Kill();
    // The test's own token and one copy in each of the three actions make 4: a kill alone does not
    // release the capture, only the frames run below do.
    EXPECT_EQ(token.use_count(), 4);
    // All three tweens last 0.1 s, so finishing the first finishes the second too. Two actions run
    // and the killed one does not, hence 2.
    Finish(ctx, big);
    EXPECT_EQ(*token, 2);
    EXPECT_EQ(token.use_count(), 1) << "finished tweens in the pool hold no captures";

    // Calling an empty std::function throws std::bad_function_call, so the tween must notice that
    // there is nothing to call.
    TweenHandle none = TurnTo(dial, 0.0f, 0.1f).OnComplete(std::function<void()>{});
    Finish(ctx, none);  // an empty action is no action
    EXPECT_FLOAT_EQ(dial.value, 0.0f);
}

}  // namespace
