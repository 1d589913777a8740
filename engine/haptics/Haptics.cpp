/*
 * Sends vibration requests to a replaceable backend and keeps a countdown for the continuous one.
 * Impacts read the stored switch at each call, so a change applies from the next impact. The
 * countdown set by PlayContinuous is lowered by Step and decides whether StopContinuous reaches
 * the backend.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

int RecordingHapticBackend::Count(const std::string& what) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.what == what; }));
}

Haptics::Haptics() : backend(std::make_shared<RecordingHapticBackend>()) {}

Haptics& Haptics::Get() {
    return Context::Current().Service<Haptics>();
}

void Haptics::SetBackend(std::shared_ptr<HapticBackend> b) {
    // A null backend is ignored, so the pointer the other methods dereference stays set.
    if (b) backend = std::move(b);
}

bool Haptics::VibrationEnabled() const {
    return Context::Current().Prefs().GetInt(SwitchKey, 1) == 1;
}

void Haptics::SetVibrationEnabled(bool on) {
    Context::Current().Prefs().SetInt(SwitchKey, on ? 1 : 0);
}

void Haptics::Play(HapticType type) {
    if (VibrationEnabled()) backend->Impact(type);
}

void Haptics::PlayContinuous(float intensity, float sharpness, float seconds, HapticType fallback) {
    if (!backend->SupportsContinuous()) {
        backend->Impact(fallback);
        return;
    }
    backend->StartContinuous(intensity, sharpness, seconds);
    continuousLeft = seconds;
}

void Haptics::StopContinuous() {
    if (continuousLeft <= 0) return;
    continuousLeft = 0;
    backend->StopContinuous();
}

// No stop is sent when the time runs out, as the backend was given the duration: 0.5 seconds with
// steps of 0.2 leave 0.3, 0.1, then 0.
void Haptics::Step(float dt) {
    // Real time would be truer to a device, but game time keeps tests exact; they agree while playing.
    if (continuousLeft > 0) continuousLeft = std::max(0.0f, continuousLeft - dt);
}

}  // namespace engine
