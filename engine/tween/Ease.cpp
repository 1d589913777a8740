/*
 * Maps linear progress to eased progress through a table of plain functions, one per Ease value.
 * Evaluate settles both ends itself, so the curves only see t strictly between 0 and 1, and
 * rounding in them cannot shift the start or the end.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackC1 = 1.70158f;  // about 10% overshoot
constexpr float BackC2 = BackC1 * 1.525f;
// One more than BackC1, so that InBack ends at BackC3 - BackC1 = 1.
constexpr float BackC3 = BackC1 + 1.0f;

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1.0f - std::cos(t * Pi / 2.0f);
}
float OutSine(float t) {
    return std::sin(t * Pi / 2.0f);
}
float InOutSine(float t) {
    return -(std::cos(Pi * t) - 1.0f) / 2.0f;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
float InOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    // The second half mirrors the first: u falls from 1 to 0, so t = 0.75 gives u = 0.5 and a
    // result of 0.875.
    const float u = -2.0f * t + 2.0f;
    return 1.0f - u * u / 2.0f;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    const float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u / 2.0f;
}
float InBack(float t) {
    return BackC3 * t * t * t - BackC1 * t * t;
}
float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + BackC3 * u * u * u + BackC1 * u * u;
}
float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((BackC2 + 1.0f) * u - BackC2) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((BackC2 + 1.0f) * u + BackC2) + 2.0f) / 2.0f;
}

// Indexed by Ease; the order must follow the enumeration.
constexpr std::array<float (*)(float), 13> Table = {
    Linear,  InSine,   OutSine,    InOutSine, InQuad,  OutQuad,   InOutQuad,
    InCubic, OutCubic, InOutCubic, InBack,    OutBack, InOutBack,
};
// Checks the count only, not the order, and relies on InOutBack being the last enumerator.
static_assert(Table.size() == static_cast<std::size_t>(Ease::InOutBack) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also ends here and returns 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Table[static_cast<std::size_t>(ease)](t);
}

}  // namespace engine::tween
