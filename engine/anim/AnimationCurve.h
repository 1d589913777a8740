#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

// One point of a curve. Tangents are slopes (value per unit of time); an infinite tangent on either side of
// a span holds the value of its first key until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time made of keys joined by cubic Hermite spans; before the first key and after the last one
// the curve holds the end values. An empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    [[nodiscard]] float Evaluate(float time) const;

    // Keeps the keys in time order; a key at the time of another goes after it.
    void AddKey(const Keyframe& key);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys; }
    [[nodiscard]] bool Empty() const { return keys.empty(); }

    // A straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends (smoothstep).
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // 0 at time 0, peaks at 1 at time 0.5, back to 0 at time 1; flat at all three keys.
    [[nodiscard]] static AnimationCurve Bump();

private:
    std::vector<Keyframe> keys;
};

}  // namespace engine
