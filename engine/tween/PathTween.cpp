/*
 * Moves a transform along a polyline, turning eased progress into a distance along it. Setup
 * stores the points behind an empty first slot, Begin fills that slot with the target's position
 * and builds the running lengths, and Apply uses both to place the target and report points, so
 * Begin must succeed before Apply.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/tween/Interpolate.h"
#include "engine/tween/LiveTarget.h"

namespace engine::tween {

void PathTween::Setup(Transform& target_, const std::vector<glm::vec3>& points_, float duration, Space space,
                      PathPointListener listener_) {
    Restart(duration);
    listener = listener_;
    target = Handle<Transform>(target_);
    access = {space};
    // Leaves one slot for the start, whether the vector is new or holds an earlier path.
    points.resize(1);
    points.insert(points.end(), points_.begin(), points_.end());
    reach.reserve(points.size());  // so beginning allocates nothing
}

bool PathTween::Begin() {
    Transform* t = Live(target);
    if (!t) return false;
    points.front() = access.Get(*t);
    reach.assign(1, 0.0f);
    // Index 0 is the start, which is never reported.
    passed = 1;
    for (std::size_t i = 1; i < points.size(); ++i)
        reach.push_back(reach.back() + glm::distance(points[i - 1], points[i]));
    return true;
}

bool PathTween::Apply(float eased, int cycle) {
    Transform* t = Live(target);
    if (!t) return false;
    glm::vec3 p = eased == 1.0f ? points.back() : At(eased * reach.back());
    // Later incremental passes shift by the net change: from (0,0,0) to (3,4,0), cycle 2 adds
    // (6,8,0).
    if (cycle != 0) p += static_cast<float>(cycle) * (points.back() - points.front());
    access.Set(*t, p);
    if (listener.call && cycle == 0) {
        const float distance = eased == 1.0f ? reach.back() : eased * reach.back();
        // One step can pass several points.
        while (passed < points.size() && reach[passed] <= distance)
            listener.call(listener.context, points[passed++]);
    }
    return true;
}

glm::vec3 PathTween::At(float distance) const {
    if (distance <= 0.0f) return points.front();
    if (distance >= reach.back()) return points.back();
    // The first point beyond `distance`; its segment has positive length.
    const std::size_t i =
        static_cast<std::size_t>(std::upper_bound(reach.begin(), reach.end(), distance) - reach.begin());
    // With reach {0, 3, 7} and distance 5, i is 2 and s is (5 - 3) / (7 - 3) = 0.5.
    const float s = (distance - reach[i - 1]) / (reach[i] - reach[i - 1]);
    return Interpolate(points[i - 1], points[i], s, 0);
}

}  // namespace engine::tween
