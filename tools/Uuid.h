#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace QUARN::Util::Tools {

// A version-4 (random) UUID in its 8-4-4-4-12 lower-case text, from two 64-bit draws of `bits`.
[[nodiscard]] std::string NewUuidV4(const std::function<std::uint64_t()>& bits);
// The same from the operating system's entropy: no two runs share names, whatever the game's seed.
[[nodiscard]] std::string NewUuidV4();

}  // namespace QUARN::Util::Tools
