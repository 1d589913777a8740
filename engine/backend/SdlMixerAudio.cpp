/*
 * Opens the mixer, fills a table with one chunk per sound, and plays from that table by the
 * sound's index. Open is the only way to get an object, and it undoes its SDL start-up if the
 * device fails, so the destructor can assume an open mixer. One-shot sounds are started and
 * forgotten, while loops have their channel number kept so that they can be faded out later.
 */
#include "engine/backend/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

namespace engine {

namespace {

constexpr int MixRate = 44100;
constexpr int Channels = 16;
// The full time is used for fading out; fading in takes half, 40 ms.
constexpr int LoopFadeMs = 80;

// Linux without a sound server and without a sound card (a container, a CI runner): opening would only make
// ALSA print a page of errors before failing, so we say it once ourselves. Elsewhere, and whenever
// SDL_AUDIODRIVER names a driver, SDL decides.
bool NothingToPlayOn() {
#ifdef __linux__
    if (std::getenv("SDL_AUDIODRIVER")) return false;
    namespace fs = std::filesystem;
    // The error_code overloads keep a path that cannot be examined from throwing; it counts as
    // absent.
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const fs::path dir(runtime);
        if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec)) return false;
    }
    if (fs::exists("/run/pulse/native", ec)) return false;
    std::ifstream cards("/proc/asound/cards");
    if (!cards) return true;
    std::stringstream text;
    text << cards.rdbuf();
    return text.str().find("no soundcards") != std::string::npos;
#else
    return false;
#endif
}

}  // namespace

std::shared_ptr<SdlMixerAudio> SdlMixerAudio::Open(Log& log) {
    if (NothingToPlayOn()) {
        log.Info("no sound device, running silent (no sound server and no sound card)");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Info(std::string("no sound device, running silent (SDL: ") + SDL_GetError() + ")");
        return nullptr;
    }
    if (Mix_OpenAudio(MixRate, AUDIO_S16SYS, 2, 512) != 0) {
        log.Info(std::string("no sound device, running silent (SDL_mixer: ") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    Mix_AllocateChannels(Channels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate than the one asked for, so the real one is read back
    // before the sounds are made.
    Mix_QuerySpec(&rate, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    audio->description = std::string(driver ? driver : "?") + ", " + std::to_string(rate) + " Hz, " +
                         std::to_string(channels) + " channels";
    // Channel 0 is a real channel, so the zeros from the header cannot mean "not playing"; -1
    // does.
    audio->loopChannel.fill(-1);
    for (std::size_t i = 0; i < SoundCount; ++i) {
        // Made at the device's own rate; the WAV loader converts to its sample format and channels.
        const std::vector<std::uint8_t> wav =
            EncodeWav(ToPcm16(SynthesizeSound(static_cast<Sound>(i), rate)), rate);
        // The final 1 lets the mixer close the memory stream. The chunk has its own samples, so
        // the WAV bytes need to live only until this call returns.
        audio->chunks[i] = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!audio->chunks[i])
            log.Warn(std::string("sound '") + SoundName(static_cast<Sound>(i)) + "' could not be loaded (" +
                     Mix_GetError() + "); it stays silent");
    }
    log.Info("sound: " + audio->description);
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    // Channels stop before their chunks are freed, and chunks are freed before the mixer closes.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::Play(Sound sound) {
    // A sound that failed to load is skipped. Channel -1 means the first free one; with all 16
    // busy the sound is dropped.
    if (Mix_Chunk* chunk = chunks[static_cast<std::size_t>(sound)]) Mix_PlayChannel(-1, chunk, 0);
}

void SdlMixerAudio::SetLoop(Sound sound, bool playing) {
    const auto i = static_cast<std::size_t>(sound);
    if (playing) {
        // Asking again for a running loop changes nothing, so callers may repeat the request every
        // frame.
        if (loopChannel[i] >= 0 || !chunks[i]) return;
        // The second -1 repeats without end. If no channel is free the result is -1, so the loop
        // still counts as stopped and the next request tries again.
        loopChannel[i] = Mix_FadeInChannel(-1, chunks[i], -1, LoopFadeMs / 2);
    } else if (loopChannel[i] >= 0) {
        Mix_FadeOutChannel(loopChannel[i], LoopFadeMs);
        // Forgotten at once although the fade still runs; a restart within those 80 ms takes
        // another channel and the two overlap.
        loopChannel[i] = -1;
    }
}

}  // namespace engine
