/*
 * Plays haptics through a recording backend and checks which calls reach the device when vibration
 * is switched on or off and when continuous vibration is not supported.
 */
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/SteppedContext.h"

using namespace engine;

TEST(Haptics, SwitchGatesImpactsButNotTheContinuousVibration) {
    quillory_test::SteppedContext ctx;
    auto rec = std::make_shared<RecordingHapticBackend>();
    Haptics::Get().SetBackend(rec);
    EXPECT_TRUE(Haptics::Get().VibrationEnabled()) << "a missing switch reads as on";
    Haptics::Get().Play(HapticType::LightImpact);
    Haptics::Get().ToggleVibration();
    EXPECT_EQ(ctx.Prefs().GetInt(Haptics::SwitchKey, -1), 0);
    Haptics::Get().Play(HapticType::HeavyImpact);
    // Only the light impact from before the toggle counts; the heavy one was held back.
    EXPECT_EQ(rec->Count("impact"), 1);
    Haptics::Get().PlayContinuous(0.5f, 0.5f, 3.0f, HapticType::LightImpact);
    // The switch is still off here, yet the continuous vibration starts.
    EXPECT_EQ(rec->Count("start"), 1);
    EXPECT_TRUE(Haptics::Get().ContinuousActive());
    ctx.RunFrames(200);
    EXPECT_FALSE(Haptics::Get().ContinuousActive()) << "ends by itself after its duration";
    Haptics::Get().StopContinuous();
    EXPECT_EQ(rec->Count("stop"), 0) << "nothing to stop";
}

TEST(Haptics, DeviceWithoutContinuousPlaysTheFallbackImpact) {
    Context ctx;
    // False makes the backend report no support for continuous vibration.
    auto rec = std::make_shared<RecordingHapticBackend>(false);
    Haptics::Get().SetBackend(rec);
    // Switched off on purpose: the fallback impact must play regardless, unlike one asked for
    // through Play.
    Haptics::Get().SetVibrationEnabled(false);
    Haptics::Get().PlayContinuous(0.5f, 0.5f, 3.0f, HapticType::LightImpact);
    ASSERT_EQ(rec->events.size(), 1u);
    EXPECT_EQ(rec->events[0].what, "impact");
}
