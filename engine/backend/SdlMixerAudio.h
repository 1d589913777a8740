#pragma once
#include <array>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

struct Mix_Chunk;

namespace engine {

// The game's sounds through SDL2_mixer: every sound synthesised once at start-up, then mixed on free
// channels; a loop keeps one channel while it plays.
class SdlMixerAudio final : public AudioBackend {
public:
    // Opens the default sound device. Null, with one information line in `log`, when there is none (no
    // sound card, a headless machine, SDL_AUDIODRIVER naming no driver): the game then runs silent.
    [[nodiscard]] static std::shared_ptr<SdlMixerAudio> Open(Log& log);
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;
    ~SdlMixerAudio() override;

    void Play(Sound sound) override;
    void SetLoop(Sound sound, bool playing) override;

    // "pulseaudio, 48000 Hz, 2 channels"
    [[nodiscard]] const std::string& Describe() const { return description; }

private:
    SdlMixerAudio() = default;

    std::array<Mix_Chunk*, SoundCount> chunks{};
    std::array<int, SoundCount> loopChannel{};
    std::string description;
};

}  // namespace engine
