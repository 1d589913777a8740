#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"

namespace engine::tween {

// The value at eased progress `t` from `a` to `b`, moved on by `cycle` whole changes (b - a) for
// incremental loops. At t = 0 and t = 1 of cycle 0 the result is exactly a and b.
template <class V>
[[nodiscard]] V Interpolate(const V& a, const V& b, float t, int cycle) {
    if (cycle == 0) return a * (1.0f - t) + b * t;
    return a + (b - a) * (static_cast<float>(cycle) + t);
}

[[nodiscard]] Color Interpolate(const Color& a, const Color& b, float t, int cycle);

// The shortest way round from a to b; each cycle turns once more by the rotation from a to b.
[[nodiscard]] glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t, int cycle);

}  // namespace engine::tween
