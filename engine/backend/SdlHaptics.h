#pragma once
#include <memory>

#include "engine/haptics/Haptics.h"

namespace engine {

// Haptics on an SDL rumble device: the first haptic device that can rumble, else the first game controller
// with rumble motors. Without either every call does nothing. Needs SDL's haptic and game controller parts
// started (SdlPlatform does that).
class SdlHaptics final : public HapticBackend {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    [[nodiscard]] bool HasDevice() const;

    void Impact(HapticType type) override;
    [[nodiscard]] bool SupportsContinuous() const override { return HasDevice(); }
    void StartContinuous(float intensity, float sharpness, float seconds) override;
    void StopContinuous() override;

private:
    void Rumble(float strength, float seconds);
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace engine
