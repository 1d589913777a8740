#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Interpolate.h"
#include "engine/tween/LiveTarget.h"

namespace engine::tween {

void JumpTween::Setup(Transform& target_, const glm::vec3& to_, float power_, int jumps_, float duration,
                      Space space) {
    Restart(duration);
    target = Handle<Transform>(target_);
    access = {space};
    from = glm::vec3(0.0f);
    to = to_;
    power = power_;
    jumps = std::max(1, jumps_);
}

bool JumpTween::Begin() {
    Transform* t = Live(target);
    if (t) from = access.Get(*t);
    return t != nullptr;
}

bool JumpTween::Apply(float eased, int cycle) {
    Transform* t = Live(target);
    if (!t) return false;
    // Each hop is a parabola over its share of the progress: 0 at take-off and landing, 1 at the top.
    const float hops = eased * static_cast<float>(jumps);
    const float u = hops - std::floor(hops);
    glm::vec3 p = Interpolate(from, to, eased, cycle);
    p.y += power * 4.0f * u * (1.0f - u);
    access.Set(*t, p);
    return true;
}

}  // namespace engine::tween
