// Frame systems: stepped by phase, then in the order added; owned by the context; removable mid-frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"

using namespace engine;

namespace {

// Logs its name to a list owned by the test and reports its own destruction through a flag. Both
// are held by reference or pointer, so they must outlive the recorder.
struct Recorder final : FrameSystem {
    Recorder(std::vector<std::string>& log_, std::string name_, bool* gone_ = nullptr)
        : log(log_), name(std::move(name_)), gone(gone_) {}
    ~Recorder() override {
        if (gone) *gone = true;
    }
    void Step(float) override {
        log.push_back(name);
        // Runs after the name is logged, in the middle of the frame, which lets a test change the
        // set of systems while it is being stepped.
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
    // Late goes in first and Pointer third, so the expected log cannot come from the order of
    // adding alone.
    ctx.AddSystem<Recorder>(FramePhase::Late, log, "late", &lateGone);
    auto& effects = ctx.AddSystem<Recorder>(FramePhase::Effects, log, "effects");
    ctx.AddSystem<Recorder>(FramePhase::Pointer, log, "pointer");
    bool late2Gone = false;
    auto& late2 = ctx.AddSystem<Recorder>(FramePhase::Late, log, "late2", &late2Gone);
    ctx.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pointer", "effects", "late", "late2"}));

    // Removed during the frame by an earlier system: not stepped, destroyed once the frame is over.
    bool removed = false;
    // The flag limits the removal to one call, because late2 refers to a destroyed system once
    // that frame is over.
    effects.onStep = [&] {
        if (!removed) ctx.RemoveSystem(late2);
        removed = true;
    };
    log.clear();
    ctx.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pointer", "effects", "late"}));
    EXPECT_EQ(ctx.SystemCount(), 3u);
    EXPECT_TRUE(late2Gone);
    EXPECT_FALSE(lateGone);
}

TEST(FrameSystems, TheContextOwnsWhatItWasGiven) {
    std::vector<std::string> log;
    bool gone = false;
    {
        // The inner scope ends the context before the flag is read.
        Context ctx;
        ctx.AddSystem(FramePhase::Late, std::make_unique<Recorder>(log, "owned", &gone));
        ctx.RunFrames(2);
        EXPECT_EQ(log.size(), 2u);
    }
    EXPECT_TRUE(gone);
}

}  // namespace
