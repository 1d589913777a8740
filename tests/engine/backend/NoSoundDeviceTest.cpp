// A machine without a sound device (CI, a server, SDL_AUDIODRIVER naming nothing) runs silent, saying so
// once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/core/Context.h"

#ifdef QUILLORY_HAS_BACKEND
#include "engine/backend/SdlMixerAudio.h"
#endif

namespace {

TEST(NoSoundDevice, OpeningFailsWithOneLineAndTheGameRunsSilent) {
#ifndef QUILLORY_HAS_BACKEND
    GTEST_SKIP() << "this build has no SDL backend";
#else
    // The pointer from getenv may stop being valid once setenv changes the variable, so its text
    // is copied first; afterwards the pointer is only tested for null, to tell an unset variable
    // from an empty one.
    const char* was = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = was ? was : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Context context;
    // The capture starts before Open, so it sees what opening the device logs.
    engine::LogCapture log(context.log);
    const auto device = engine::SdlMixerAudio::Open(context.log);
    // The environment is put back before the first ASSERT, because a failing ASSERT returns from
    // the test and would leave the bad driver name for later tests in this process.
    if (was)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(device, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info) << "not an error";
    EXPECT_NE(log.Lines()[0].text.find("no sound device, running silent"), std::string::npos);

    // The game plays on against the silent device.
    engine::Audio::Get().Play(engine::Sound::Snap);
    engine::Audio::Get().Hold(engine::Sound::Scribble);
    context.RunFrames(2);
    EXPECT_EQ(engine::Audio::Get().Requested(engine::Sound::Snap), 1);
    // Still one line after a Play, a Hold and two frames: running without a device adds nothing to
    // the log.
    EXPECT_EQ(log.Lines().size(), 1u);
#endif
}

TEST(NoSoundDevice, TheDummyDriverMixesEverySound) {
#ifndef QUILLORY_HAS_BACKEND
    GTEST_SKIP() << "this build has no SDL backend";
#else
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Context context;
    engine::LogCapture log(context.log);
    const auto device = engine::SdlMixerAudio::Open(context.log);
    ::unsetenv("SDL_AUDIODRIVER");
    // A null device has to end the test here, since the calls below go through the pointer.
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "every sound loads";
    for (std::size_t i = 0; i < engine::SoundCount; ++i) device->Play(static_cast<engine::Sound>(i));
    device->SetLoop(engine::Sound::Scribble, true);
    device->SetLoop(engine::Sound::Scribble, false);
#endif
}

}  // namespace
