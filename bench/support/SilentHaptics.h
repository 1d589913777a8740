#pragma once
#include "engine/haptics/Haptics.h"

namespace benchsupport {

// A device without a vibrator: the recording backend of headless runs would count its own list's growth.
class SilentHaptics final : public engine::HapticBackend {
public:
    void Impact(engine::HapticType) override {}
    [[nodiscard]] bool SupportsContinuous() const override { return true; }
    void StartContinuous(float, float, float) override {}
    void StopContinuous() override {}
};

}  // namespace benchsupport
