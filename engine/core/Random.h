#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace engine {

// The game's seedable random source.
class Random {
public:
    explicit Random(std::uint64_t seed = 12345) : engine(seed) {}
    void Seed(std::uint64_t seed) { engine.seed(seed); }

    // [min, maxExclusive); returns min when the range is empty.
    [[nodiscard]] int Range(int min, int maxExclusive);
    // [min, max], both included.
    [[nodiscard]] float Range(float min, float max);
    // [0, 1], both included.
    [[nodiscard]] float Value();
    // A random direction of length 1.
    [[nodiscard]] glm::vec3 OnUnitSphere();

private:
    std::mt19937_64 engine;
};

}  // namespace engine
