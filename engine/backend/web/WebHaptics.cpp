/*
 * Turns haptic calls into lists of milliseconds, alternating on and off, and hands them to the
 * browser through two small script functions. Impacts use fixed lists, while a continuous
 * vibration is built pulse by pulse. A new list replaces one still running, so the latest call
 * wins.
 */
#include "engine/backend/web/WebHaptics.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

// JavaScript inside: not for clang-format.
// clang-format off
// A pattern of on/off milliseconds; [0] stops a running vibration.
EM_JS(int, quillory_vibrate, (const int* pattern, int count), {
    if (typeof navigator === "undefined" || !navigator.vibrate) return 0;
    const ms = [];
    for (let i = 0; i < count; ++i) ms.push(HEAP32[(pattern >> 2) + i]);
    Module.quilloryVibrations = (Module.quilloryVibrations || 0) + 1;
    return navigator.vibrate(ms) ? 1 : 0;
});

EM_JS(int, quillory_can_vibrate, (), { return typeof navigator !== "undefined" && !!navigator.vibrate; });
// clang-format on

namespace engine {

namespace {

constexpr int PulseMs = 40;

// The script copies the numbers out of the heap during the call, so the local vector need not
// outlive it.
void Vibrate(std::initializer_list<int> pattern) {
    const std::vector<int> ms(pattern);
    quillory_vibrate(ms.data(), static_cast<int>(ms.size()));
}

}  // namespace

bool WebHaptics::Available() {
    return quillory_can_vibrate() != 0;
}

void WebHaptics::Impact(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return Vibrate({8});
        case HapticType::LightImpact:
            return Vibrate({12});
        case HapticType::MediumImpact:
            return Vibrate({20});
        case HapticType::HeavyImpact:
            return Vibrate({35});
        case HapticType::Success:
            return Vibrate({15, 60, 25});
        case HapticType::Warning:
            return Vibrate({25, 50, 25});
        case HapticType::Failure:
            return Vibrate({30, 40, 30, 40, 30});
    }
}

void WebHaptics::StartContinuous(float intensity, float /*sharpness*/, float seconds) {
    // The browser has no strength: a weaker vibration is on for less of each pulse.
    const int on = std::clamp(static_cast<int>(intensity * PulseMs + 0.5f), 0, PulseMs);
    // Part pulses are dropped: 0.1 s is 2.5 pulses, so 2 are played (80 ms). The cap of 2000
    // pulses limits one call to 80 s.
    const int pulses = std::clamp(static_cast<int>(seconds * 1000.0f / PulseMs), 0, 2000);
    // An intensity that rounds to 0 ms, or a time shorter than one pulse, also ends whatever is
    // already running.
    if (on == 0 || pulses == 0) return StopContinuous();
    std::vector<int> ms;
    ms.reserve(static_cast<std::size_t>(pulses) * 2);
    for (int i = 0; i < pulses; ++i) {
        ms.push_back(on);
        // Intensity 0.5 gives 20 on, 20 off. At full intensity the off time is 0 but must still be
        // pushed, or the next on time would be read as a pause.
        ms.push_back(PulseMs - on);
    }
    quillory_vibrate(ms.data(), static_cast<int>(ms.size()));
}

void WebHaptics::StopContinuous() {
    Vibrate({0});
}

}  // namespace engine
