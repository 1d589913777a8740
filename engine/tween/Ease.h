#pragma once
#include <cstdint>

namespace engine::tween {

// Shapes of a tween's progress over time (the classic Penner set).
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// Tweens that name no easing use OutQuad: quick start, gentle landing.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress at `t` (clamped to 0..1). Exactly 0 at 0 and 1 at 1, so a tween lands on its target;
// the Back shapes leave 0..1 in between.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace engine::tween
