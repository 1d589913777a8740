#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Follows straight segments from where the target stands through `points`, at constant speed: the eased
// progress is a share of the whole path's length.
// Told of every point of a path as the tween passes it, in order (once per point, the last included), so
// whatever follows the moving object can follow the path's corners too, not just its frame-by-frame spots.
struct PathPointListener {
    void (*call)(void* context, const glm::vec3& point) = nullptr;
    void* context = nullptr;
};

class PathTween final : public Tween {
public:
    void Setup(Transform& target, const std::vector<glm::vec3>& points, float duration, Space space,
               PathPointListener listener = {});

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
    PathPointListener listener;
    std::size_t passed = 0;  // points reported to the listener, the start counted
};

}  // namespace engine::tween
