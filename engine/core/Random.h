#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace engine {

// The game's seedable random source. The generator (mt19937_64) is defined word for word by the standard and
// the mapping onto ranges is our own, so a seed gives the same draws with any standard library.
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
