#pragma once
#include "engine/haptics/Haptics.h"

namespace engine {

// Haptics through the browser's vibration (navigator.vibrate), where the browser has it: impacts are short
// pulses or patterns, a continuous vibration is a run of pulses whose share of each 40 ms grows with its
// intensity. Without it every call does nothing.
class WebHaptics final : public HapticBackend {
public:
    [[nodiscard]] static bool Available();

    void Impact(HapticType type) override;
    [[nodiscard]] bool SupportsContinuous() const override { return Available(); }
    void StartContinuous(float intensity, float sharpness, float seconds) override;
    void StopContinuous() override;
};

}  // namespace engine
