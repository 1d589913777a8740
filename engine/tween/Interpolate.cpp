#include "engine/tween/Interpolate.h"

#include <cmath>

namespace engine::tween {

Color Interpolate(const Color& a, const Color& b, float t, int cycle) {
    const glm::vec4 v = Interpolate(glm::vec4(a.r, a.g, a.b, a.a), glm::vec4(b.r, b.g, b.b, b.a), t, cycle);
    return {v.x, v.y, v.z, v.w};
}

glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t, int cycle) {
    // q and -q are the same rotation; pick the one on a's side so the turn is the short one.
    const glm::quat near = glm::dot(a, b) < 0.0f ? -b : b;
    glm::quat q = t == 1.0f ? b : t == 0.0f ? a : glm::normalize(glm::slerp(a, near, t));
    if (cycle != 0) {
        const glm::quat step = near * glm::inverse(a);
        const float angle = glm::angle(step);
        if (angle > 1e-6f) q = glm::angleAxis(angle * static_cast<float>(cycle), glm::axis(step)) * q;
    }
    return q;
}

}  // namespace engine::tween
