#pragma once
#include "engine/core/Handle.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Hops to a position: the ground track is a straight line (eased like any move), and on top of it the
// height rises by `power` and falls back `jumps` times, landing on the target at the end.
class JumpTween final : public Tween {
public:
    void Setup(Transform& target, const glm::vec3& to, float power, int jumps, float duration, Space space);

protected:
    bool Begin() override;
    bool Apply(float t, int cycle) override;

private:
    Handle<Transform> target;
    PositionAccess access;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float power = 0;
    int jumps = 1;
};

}  // namespace engine::tween
