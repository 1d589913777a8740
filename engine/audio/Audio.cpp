/*
 * Gates sound requests by the stored switch and passes them to a backend. Play reaches it at once,
 * while Hold only marks a loop, and Step later compares the marks with what is playing and sends
 * just the changes.
 */
#include "engine/audio/Audio.h"

#include "engine/prefs/PreferenceStore.h"

namespace engine {

Audio::Audio() : backend(std::make_shared<SilentAudioBackend>()) {}

Audio& Audio::Get() {
    return Context::Current().Service<Audio>();
}

void Audio::SetBackend(std::shared_ptr<AudioBackend> b) {
    // Ignoring null keeps backend non-null, so other methods use it unchecked.
    if (!b) return;
    // Loops must stop on the old backend before the swap; those still held start on the new one at
    // the next Step.
    StopLoops();
    backend = std::move(b);
}

bool Audio::SoundEnabled() const {
    // Loaded on first use, then kept: the switch changes only through SetSoundEnabled.
    if (!enabled) enabled = Context::Current().Prefs().GetInt(SwitchKey, 1) == 1;
    return *enabled;
}

void Audio::SetSoundEnabled(bool on) {
    enabled = on;
    Context::Current().Prefs().SetInt(SwitchKey, on ? 1 : 0);
    if (!on) StopLoops();
}

void Audio::Play(Sound sound) {
    if (sound == Sound::Count) return;
    ++requested[static_cast<std::size_t>(sound)];
    if (SoundEnabled()) backend->Play(sound);
}

void Audio::Hold(Sound loop) {
    if (loop == Sound::Count) return;
    auto& h = held[static_cast<std::size_t>(loop)];
    // Counts a loop once per run, not once per frame held.
    if (!h && !playing[static_cast<std::size_t>(loop)]) ++requested[static_cast<std::size_t>(loop)];
    h = true;
}

void Audio::Step(float) {
    const bool on = SoundEnabled();
    for (std::size_t i = 0; i < SoundCount; ++i) {
        const bool want = held[i] && on;
        if (want != playing[i]) backend->SetLoop(static_cast<Sound>(i), want);
        playing[i] = want;
        // Marks last one frame, so holders must renew them.
        held[i] = false;
    }
}

void Audio::StopLoops() {
    for (std::size_t i = 0; i < SoundCount; ++i) {
        if (playing[i]) backend->SetLoop(static_cast<Sound>(i), false);
        playing[i] = false;
    }
}

}  // namespace engine
