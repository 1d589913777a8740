/*
 * Exercises the sound switch, one-shot sounds and held loops against a silent device that only
 * counts what it was told to play. Requests go through the shared Audio object, and a frame of the
 * context has to run before a held loop is checked.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/SteppedContext.h"

namespace {

using engine::Audio;
using engine::Sound;

struct AudioFixture : ::testing::Test {
    void SetUp() override { Audio::Get().SetBackend(device); }
    int Played(Sound s) const { return device->played[static_cast<std::size_t>(s)]; }
    int Started(Sound s) const { return device->loopsStarted[static_cast<std::size_t>(s)]; }

    quillory_test::SteppedContext context;
    std::shared_ptr<engine::SilentAudioBackend> device = std::make_shared<engine::SilentAudioBackend>();
};

TEST_F(AudioFixture, SwitchIsStoredUnderItsOwnKeyAndSilencesEverything) {
    EXPECT_TRUE(Audio::Get().SoundEnabled()) << "a fresh install has sound";
    Audio::Get().Play(Sound::Snap);
    Audio::Get().ToggleSound();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(context.Prefs().GetInt(Audio::SwitchKey, -1), 0);
    EXPECT_FALSE(context.Prefs().HasKey("VibratorEnable")) << "sound and vibration are separate switches";
    Audio::Get().Play(Sound::Snap);
    Audio::Get().Hold(Sound::Scribble);
    // Gives the held loop its chance to start, so the count of 0 below is due to the switch.
    context.RunFrames(1);
    EXPECT_EQ(Played(Sound::Snap), 1);
    EXPECT_EQ(Started(Sound::Scribble), 0);
    EXPECT_EQ(Audio::Get().Requested(Sound::Snap), 2) << "asked for, played or not";
}

TEST(Audio, StoredSwitchIsReadOnFirstUse) {
    // The new context per row has its value stored before the first query. A stored 2 reads as
    // off, so nonzero is not enough.
    for (const auto& [stored, on] : {std::pair{0, false}, {1, true}, {2, false}}) {
        engine::Context context;
        context.Prefs().SetInt(Audio::SwitchKey, stored);
        EXPECT_EQ(Audio::Get().SoundEnabled(), on) << stored;
    }
}

TEST_F(AudioFixture, LoopPlaysWhileHeldAndStopsTheFrameNobodyHoldsIt) {
    for (int frame = 0; frame < 10; ++frame) {
        Audio::Get().Hold(Sound::Scribble);
        Audio::Get().Hold(Sound::Scribble);  // two pens drawing: one loop
        context.RunFrames(1);
        EXPECT_TRUE(Audio::Get().LoopPlaying(Sound::Scribble));
    }
    EXPECT_EQ(Started(Sound::Scribble), 1);
    // This frame passes without a Hold, which is what ends the loop.
    context.RunFrames(1);
    EXPECT_FALSE(Audio::Get().LoopPlaying(Sound::Scribble));

    // Turned off mid-loop: it stops at once and does not come back while held.
    Audio::Get().Hold(Sound::Scribble);
    context.RunFrames(1);
    Audio::Get().SetSoundEnabled(false);
    EXPECT_FALSE(Audio::Get().LoopPlaying(Sound::Scribble));
    Audio::Get().Hold(Sound::Scribble);
    context.RunFrames(1);
    // One start for the ten held frames and one for the hold before switching off; the hold
    // afterwards adds none.
    EXPECT_EQ(Started(Sound::Scribble), 2);
    EXPECT_FALSE(Audio::Get().LoopPlaying(Sound::Scribble));
}

}  // namespace
