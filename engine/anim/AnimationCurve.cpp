/*
 * Evaluates keyframed curves by finding the two keys around a time and joining them with a cubic
 * Hermite span. The constructor sorts the keys and AddKey inserts at the right place, which keeps
 * the time order that Evaluate's binary search needs.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Must come before the formula, where zero times an infinite tangent would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the 0..1 range of s. With flat
    // keys (0, 0) and (1, 1), time 0.25 gives 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list)
    : AnimationCurve(std::vector<Keyframe>(list)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> list) : keys(std::move(list)) {
    // Stable, so keys at equal times keep their given order.
    std::stable_sort(keys.begin(), keys.end(), Earlier);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; it has a predecessor because time is past the first key.
    const auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe{time}, Earlier);
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key, Earlier), key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times get slope 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {{t0, v0}, {t1, v1}};
}

AnimationCurve AnimationCurve::Bump() {
    return {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
}

}  // namespace engine
