#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Follows straight segments from where the target stands through `points`, at constant speed: the eased
// progress is a share of the whole path's length.
class PathTween final : public Tween {
public:
    PathTween(Transform& target, std::vector<glm::vec3> points, float duration, Space space);

protected:
    bool Begin() override;
    bool Apply(float t, int cycle) override;

private:
    [[nodiscard]] glm::vec3 At(float distance) const;

    Handle<Transform> target;
    PositionAccess access;
    std::vector<glm::vec3> points;  // the start is put in front when the tween begins
    std::vector<float> reach;       // path length up to each point
};

}  // namespace engine::tween
