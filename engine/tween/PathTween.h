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
    void Setup(Transform& target, const std::vector<glm::vec3>& points, float duration, Space space);

protected:
    bool Begin() override;
    bool Apply(float t, int cycle) override;

private:
    [[nodiscard]] glm::vec3 At(float distance) const;

    Handle<Transform> target;
    PositionAccess access;
    // Both keep their capacity when the tween is reused, so a warm pool copies paths without allocating.
    std::vector<glm::vec3> points;  // the first is the start, read when the tween begins
    std::vector<float> reach;       // path length up to each point
};

}  // namespace engine::tween
