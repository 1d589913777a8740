#pragma once
#include <cstdint>
#include <limits>

namespace QUARN::Util::Tools {

// The wallet is a 32-bit signed integer in the store. Adding a price that would pass the largest value
// stays at the largest value (and one that would pass the smallest at the smallest): a wrapped total would
// turn a rich player's wallet negative, and signed overflow is undefined in C++.
[[nodiscard]] constexpr std::int32_t AddToWallet(std::int32_t money, std::int32_t get) {
    const std::int64_t sum = static_cast<std::int64_t>(money) + get;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace QUARN::Util::Tools
