#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/audio/Sound.h"
#include "engine/core/Context.h"

namespace engine {

// What a device can do with the game's sounds. The SDL backend mixes them; headless runs, tests and a
// machine without a sound device use the silent, counting one.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(Sound sound) = 0;
    virtual void SetLoop(Sound sound, bool playing) = 0;
};

class SilentAudioBackend final : public AudioBackend {
public:
    void Play(Sound sound) override { ++played[static_cast<std::size_t>(sound)]; }
    void SetLoop(Sound sound, bool playing) override {
        if (playing) ++loopsStarted[static_cast<std::size_t>(sound)];
    }
    std::array<int, SoundCount> played{};
    std::array<int, SoundCount> loopsStarted{};
};

// The game's sound, with the player's sound switch stored under "SoundEnable" (missing = on; any value
// but 1 is off).
// One-shots play at once; a loop plays while anything holds it: each holder calls Hold every frame, and
// the loop stops in the first frame nobody does (so a pen that is destroyed mid-run cannot leave it on).
class Audio final : public FrameSystem {
public:
    static constexpr const char* SwitchKey = "SoundEnable";

    Audio();
    // The context's audio, made on first use with a silent backend.
    [[nodiscard]] static Audio& Get();

    void SetBackend(std::shared_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend& Backend() { return *backend; }

    [[nodiscard]] bool SoundEnabled() const;
    void SetSoundEnabled(bool on);
    void ToggleSound() { SetSoundEnabled(!SoundEnabled()); }

    void Play(Sound sound);  // skipped while the switch is off
    void Hold(Sound loop);   // keeps a loop playing through this frame
    [[nodiscard]] bool LoopPlaying(Sound loop) const { return playing[static_cast<std::size_t>(loop)]; }
    // Every sound asked for since start, played or not: what autoplay reports.
    [[nodiscard]] int Requested(Sound sound) const { return requested[static_cast<std::size_t>(sound)]; }

    // Late in the frame: starts the loops held this frame, stops the others.
    void Step(float dt) override;
    // Stops every loop now (the game pauses); holders that go on start them again next frame.
    void StopLoops();

private:
    std::shared_ptr<AudioBackend> backend;
    std::array<bool, SoundCount> held{};
    std::array<bool, SoundCount> playing{};
    std::array<int, SoundCount> requested{};
    mutable std::optional<bool> enabled;
};

}  // namespace engine
