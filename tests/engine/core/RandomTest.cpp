// The random source maps the generator's 64-bit words onto ranges with its own arithmetic, so a seed
// replays the same draws whichever standard library the game was built with.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

namespace {

// Pinned draws: the generator's words are fixed by the standard and the mapping onto a range is ours, so
// these hold with any standard library; a change here would change every replay made from a seed.
TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
    constexpr int Low = std::numeric_limits<int>::min(), High = std::numeric_limits<int>::max();
    const struct {
        int min, maxExclusive;
        std::array<int, 6> draws;
    } cases[] = {
        {1, 7, {4, 1, 1, 1, 2, 1}},
        {-5, 5, {0, -5, 3, 1, -4, 3}},
        {0, 1000000, {311015, 233250, 364878, 333046, 139421, 552428}},
        {Low, High, {746995417, -314955593, -1099414385, 1045686523, 1959935588, -1877446850}},
    };
    for (const auto& c : cases) {
        engine::Random random(7);
        std::array<int, 6> draws{};
        for (int& d : draws) d = random.Range(c.min, c.maxExclusive);
        EXPECT_EQ(draws, c.draws) << c.min << ".." << c.maxExclusive;
    }
    engine::Random random(7);
    EXPECT_FLOAT_EQ(random.Value(), 0.75438535f);
    EXPECT_FLOAT_EQ(random.Range(10.0f, 20.0f), 19.493011f);
}

TEST(Random, EmptyRangesGiveTheirLowEnd) {
    engine::Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, EveryValueOfASmallRangeComesUpEvenly) {
    engine::Random random(99);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[random.Range(0, 6)];
    for (int c : counts) {
        EXPECT_GT(c, 9500);
        EXPECT_LT(c, 10500);
    }
}

}  // namespace
