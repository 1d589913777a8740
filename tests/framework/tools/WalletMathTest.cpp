/*
 * Checks that AddToWallet adds two ints and stops at the limits of int instead of overflowing,
 * upwards and downwards.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/tools/WalletMath.h"

using QUARN::Util::Tools::AddToWallet;

namespace {

TEST(WalletMathTest, AddsAndSaturatesAtBothEnds) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        int money, get, total;
    };
    // max - 10 plus 10 lands exactly on the limit; plus 11 is the first sum to be cut back.
    const Case cases[] = {
        {0, 105, 105},   {2, 0, 2},       {max - 10, 10, max}, {max - 10, 11, max},
        {max, 400, max}, {max, max, max}, {min + 5, -10, min}, {-1, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AddToWallet(c.money, c.get), c.total) << c.money << " + " << c.get;
    // Evaluated by the compiler, where a signed overflow would be an error.
    static_assert(AddToWallet(max, 1) == max);
}

}  // namespace
