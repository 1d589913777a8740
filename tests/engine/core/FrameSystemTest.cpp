// Frame systems: stepped by phase, then in the order added; owned by the context; removable mid-frame;
// never added by using a service, only by the assembly's table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameSystems.h"
#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/PointerEvents.h"
#include "engine/paint/PaintingSystem.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;

namespace {

// Writes its name to a shared log on each step, so the order of the log is the stepping order. The
// log is held by reference and must outlive the system, which is why the tests declare it before
// the context.
struct Recorder final : FrameSystem {
    Recorder(std::vector<std::string>& log_, std::string name_, bool* gone_ = nullptr)
        : log(log_), name(std::move(name_)), gone(gone_) {}
    ~Recorder() override {
        if (gone) *gone = true;
    }
    void Step(float) override {
        log.push_back(name);
        // Runs after the name is logged, so a callback that changes the system list cannot hide
        // this step.
        if (onStep) onStep();
    }
    std::vector<std::string>& log;
    std::string name;
    bool* gone;
    std::function<void()> onStep;
};

TEST(FrameSystems, StepByPhaseThenOrderAndGoWhenRemoved) {
    std::vector<std::string> log;
    bool lateGone = false;
    Context ctx;
    // Added first but in the last phase used here, so the expected log shows that phase outranks
    // order of adding; late2 then shows that order decides within a phase.
    ctx.AddSystem<Recorder>(FramePhase::Late, log, "late", &lateGone);
    auto& effects = ctx.AddSystem<Recorder>(FramePhase::Effects, log, "effects");
    ctx.AddSystem<Recorder>(FramePhase::Pointer, log, "pointer");
    bool late2Gone = false;
    auto& late2 = ctx.AddSystem<Recorder>(FramePhase::Late, log, "late2", &late2Gone);
    ctx.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pointer", "effects", "late", "late2"}));

    // Removed during the frame by an earlier system: not stepped, destroyed once the frame is over.
    bool removed = false;
    // Effects steps before Late, so late2 is removed while its own turn is still to come. The flag
    // keeps a later step from using the reference again once late2 is destroyed.
    effects.onStep = [&] {
        if (!removed) ctx.RemoveSystem(late2);
        removed = true;
    };
    log.clear();
    ctx.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pointer", "effects", "late"}));
    // Four were added and one removed; the other system of the same phase must survive.
    EXPECT_EQ(ctx.SystemCount(), 3u);
    EXPECT_TRUE(late2Gone);
    EXPECT_FALSE(lateGone);
}

TEST(FrameSystems, TheContextOwnsWhatItWasGiven) {
    std::vector<std::string> log;
    // Declared outside the inner scope so it can still be read after the context is destroyed.
    bool gone = false;
    {
        Context ctx;
        ctx.AddSystem(FramePhase::Late, std::make_unique<Recorder>(log, "owned", &gone));
        ctx.RunFrames(2);
        EXPECT_EQ(log.size(), 2u);
    }
    EXPECT_TRUE(gone);
}

// A service that counts its steps; made by Context::Service, so it needs a default constructor.
struct CountingService final : FrameSystem {
    void Step(float) override { ++steps; }
    int steps = 0;
};

TEST(FrameSystems, AServiceIsSteppedOnlyOnceAddedAndOnlyOnce) {
    Context ctx;
    CountingService& service = ctx.Service<CountingService>();
    ctx.RunFrames(2);
    EXPECT_EQ(service.steps, 0) << "using a service does not put it in the frame";

    // Compared by address: StepService must put the existing service into the frame, not make a
    // second one with its own count.
    EXPECT_EQ(&ctx.StepService<CountingService>(FramePhase::Late), &service)
        << "the service itself is stepped";
    ctx.RunFrames(2);
    EXPECT_EQ(service.steps, 2);
    // Asking for a different phase is refused as well; a service holds one place in the frame.
    EXPECT_THROW(ctx.StepService<CountingService>(FramePhase::Effects), std::logic_error);
    ctx.RunFrames(1);
    EXPECT_EQ(service.steps, 3) << "a refused second add leaves one entry";
}

TEST(FrameSystems, TheEngineTableStepsInTheFrameOrderWhateverWasUsedFirst) {
    Context ctx;
    // Used in the reverse of their order, as a game's start-up might: the order stays the table's.
    (void)Haptics::Get();
    (void)Audio::Get();
    (void)EffectsSystem::For(ctx);
    (void)PaintingSystem::For(ctx);
    std::vector<std::string> log;
    // Shares the Pointer phase with PointerEvents and is added before the table, so it must come
    // first in the expected order.
    const auto& first = ctx.AddSystem<Recorder>(FramePhase::Pointer, log, "before pointer events");
    AddFrameSystems(ctx);
    const std::vector<const FrameSystem*> expected = {&first,
                                                      &PointerEvents::Get(),
                                                      &tween::TweenRunner::Current(),
                                                      &PaintingSystem::For(ctx),
                                                      &EffectsSystem::For(ctx),
                                                      &Audio::Get(),
                                                      &Haptics::Get()};
    EXPECT_EQ(ctx.SteppingOrder(), expected);
    // An equal count shows that the services used above did not gain an extra entry from that use.
    EXPECT_EQ(ctx.SystemCount(), expected.size());
    EXPECT_THROW(AddFrameSystems(ctx), std::logic_error) << "the table is added once";
}

}  // namespace
