/*
 * Turns haptic requests into a strength and a length for one motor. The constructor picks the
 * device once, so one plugged in later is not noticed. Impacts and continuous buzzes both go
 * through Rumble and share that motor, so a new pulse replaces the one still running.
 */
#include "engine/backend/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

// Owns whichever handle was found; the constructor fills at most one of the two and the destructor
// closes it.
struct SdlHaptics::Device {
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;
    ~Device() {
        if (haptic) SDL_HapticClose(haptic);
        if (controller) SDL_GameControllerClose(controller);
    }
};

namespace {

struct Pulse {
    float strength;
    float seconds;
};

// Short, distinct pulses: phones tell these apart by feel, a rumble motor mostly by length and strength.
Pulse PulseFor(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0.25f, 0.015f};
        case HapticType::LightImpact:
            return {0.35f, 0.02f};
        case HapticType::MediumImpact:
            return {0.55f, 0.03f};
        case HapticType::HeavyImpact:
            return {0.85f, 0.045f};
        case HapticType::Success:
            return {0.5f, 0.06f};
        case HapticType::Warning:
            return {0.65f, 0.08f};
        case HapticType::Failure:
            return {0.85f, 0.12f};
    }
    // Reached only by a value outside the enumeration; it feels like a light impact.
    return {0.35f, 0.02f};
}

}  // namespace

SdlHaptics::SdlHaptics() {
    auto found = std::make_unique<Device>();
    if (SDL_WasInit(SDL_INIT_HAPTIC)) {
        for (int i = 0; i < SDL_NumHaptics() && !found->haptic; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            // SDL wants the rumble effect initialised before it can be played, so a device that
            // fails this step is closed and the search goes on.
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                found->haptic = h;
            else if (h)
                SDL_HapticClose(h);
        }
    }
    if (!found->haptic && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        for (int i = 0; i < SDL_NumJoysticks() && !found->controller; ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* c = SDL_GameControllerOpen(i);
            if (c && SDL_GameControllerHasRumble(c) == SDL_TRUE)
                found->controller = c;
            else if (c)
                SDL_GameControllerClose(c);
        }
    }
    // With nothing found the pointer stays null, so a set pointer promises the other methods a
    // usable handle.
    if (found->haptic || found->controller) device = std::move(found);
}

// Defined here because Device is incomplete in the header and unique_ptr needs the full type to
// delete it.
SdlHaptics::~SdlHaptics() = default;

bool SdlHaptics::HasDevice() const {
    return device != nullptr;
}

void SdlHaptics::Rumble(float strength, float seconds) {
    if (!device) return;
    strength = std::clamp(strength, 0.0f, 1.0f);
    // Lengths are held to 0 to 60 seconds before the conversion, so a negative one cannot wrap to
    // a huge unsigned number.
    const auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 60.0f) * 1000.0f);
    if (device->haptic) {
        SDL_HapticRumblePlay(device->haptic, strength, ms);
    } else {
        // The controller takes 16-bit levels: strength 0.5 gives 32767, sent to both motors.
        const auto level = static_cast<Uint16>(strength * 0xFFFF);
        SDL_GameControllerRumble(device->controller, level, level, ms);
    }
}

void SdlHaptics::Impact(HapticType type) {
    const Pulse p = PulseFor(type);
    Rumble(p.strength, p.seconds);
}

// Intensity 0.5 plays at 0.4 with sharpness 0 and at 0.5 with sharpness 1. The buzz ends by itself
// after the given seconds.
void SdlHaptics::StartContinuous(float intensity, float sharpness, float seconds) {
    // A motor has no sharpness: a sharper buzz reads as a slightly stronger one.
    Rumble(intensity * (0.8f + 0.2f * std::clamp(sharpness, 0.0f, 1.0f)), seconds);
}

void SdlHaptics::StopContinuous() {
    if (!device) return;
    if (device->haptic)
        SDL_HapticRumbleStop(device->haptic);
    else
        SDL_GameControllerRumble(device->controller, 0, 0, 0);
}

}  // namespace engine
