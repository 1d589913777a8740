#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Our own mapping, not a library distribution (those differ between standard libraries): words below
    // 2^64 mod span are drawn again, so every value of the range is equally likely.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t rejectBelow = (0 - span) % span;
    std::uint64_t word = engine();
    while (word < rejectBelow) word = engine();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(word % span));
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    const std::uint64_t bits = engine() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

glm::vec3 Random::OnUnitSphere() {
    // Uniform on the sphere: uniform height and uniform angle.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return glm::normalize(glm::vec3(r * std::cos(angle), r * std::sin(angle), z));
}

}  // namespace engine
