#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"

namespace engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// What a device can do. The SDL backend rumbles; headless runs and tests record.
class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    virtual void Impact(HapticType type) = 0;
    [[nodiscard]] virtual bool SupportsContinuous() const = 0;
    virtual void StartContinuous(float intensity, float sharpness, float seconds) = 0;
    virtual void StopContinuous() = 0;
};

class RecordingHapticBackend final : public HapticBackend {
public:
    struct Event {
        std::string what;  // "impact", "start", "stop"
        HapticType type = HapticType::LightImpact;
        float intensity = 0, sharpness = 0, seconds = 0;
    };
    explicit RecordingHapticBackend(bool continuous = true) : continuous(continuous) {}
    void Impact(HapticType type) override { events.push_back({"impact", type}); }
    [[nodiscard]] bool SupportsContinuous() const override { return continuous; }
    void StartContinuous(float intensity, float sharpness, float seconds) override {
        events.push_back({"start", HapticType::LightImpact, intensity, sharpness, seconds});
    }
    void StopContinuous() override { events.push_back({"stop"}); }
    [[nodiscard]] int Count(const std::string& what) const;

    std::vector<Event> events;

private:
    bool continuous;
};

// The device's haptics with the player's vibration switch, stored under "VibratorEnable" (missing = on).
// Impacts respect the switch; the continuous vibration does not. One continuous vibration per device:
// starting one replaces the running one, and it ends by itself after its duration.
class Haptics final : public FrameSystem {
public:
    static constexpr const char* SwitchKey = "VibratorEnable";

    Haptics();
    // The context's haptics, made on first use with a recording backend.
    [[nodiscard]] static Haptics& Get();

    void SetBackend(std::shared_ptr<HapticBackend> backend);
    [[nodiscard]] HapticBackend& Backend() { return *backend; }

    [[nodiscard]] bool VibrationEnabled() const;
    void SetVibrationEnabled(bool on);
    void ToggleVibration() { SetVibrationEnabled(!VibrationEnabled()); }

    void Play(HapticType type);  // skipped while the switch is off
    void PlayContinuous(float intensity, float sharpness, float seconds, HapticType fallback);
    void StopContinuous();
    [[nodiscard]] bool ContinuousActive() const { return continuousLeft > 0; }

    void Step(float dt) override;

private:
    std::shared_ptr<HapticBackend> backend;
    float continuousLeft = 0;
};

}  // namespace engine
