/*
 * Builds random UUID text by drawing two 64-bit words, forcing the version and variant bits and
 * writing the words out as hex digits between dashes. The overload without arguments supplies the
 * words from a generator of its own.
 */
#include "tools/Uuid.h"

#include <random>

namespace QUARN::Util::Tools {

std::string NewUuidV4(const std::function<std::uint64_t()>& bits) {
    std::uint64_t hi = bits();
    std::uint64_t lo = bits();
    hi = (hi & ~0xF000ull) | 0x4000ull;                         // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10xx
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    const auto put = [&](std::uint64_t word, int fromNibble, int count) {
        // Nibble 0 is the highest. For i = 12 the shift is 60 - 48 = 12, which yields the version
        // digit 4.
        for (int i = fromNibble; i < fromNibble + count; ++i) out += digits[(word >> (60 - 4 * i)) & 0xF];
    };
    put(hi, 0, 8);
    out += '-';
    put(hi, 8, 4);
    out += '-';
    put(hi, 12, 4);
    out += '-';
    put(lo, 0, 4);
    out += '-';
    put(lo, 4, 12);
    return out;
}

std::string NewUuidV4() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937_64 engine{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return NewUuidV4([] { return engine(); });
}

}  // namespace QUARN::Util::Tools
