#include <array>
#include <string>
#include <string_view>

#include "framework/tools/Extend.h"

namespace QUARN::Util::Tools {
namespace {
// One suffix per group of three digits; every larger group reads "E".
constexpr std::array<std::string_view, 24> Suffixes{
    "",  "K", "M",  "B",  "t",  "q",  "Q", "S", "O", "n",  "d",  "U",
    "D", "T", "Qt", "Qd", "Sd", "St", "N", "v", "c", "AM", "PM", "Af",
};
constexpr std::string_view Beyond = "E";

bool AllZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// Trailing zeros go, but only the ones the wallet's format ever shows ("10" -> "1", "120" -> "12",
// "100" -> "1").
std::string_view CutTrailingZeros(std::string_view fraction) {
    if (fraction.size() == 2 && fraction[1] == '0') return fraction.substr(0, 1);
    if (fraction.size() == 3 && fraction[2] == '0') return fraction.substr(0, fraction[1] == '0' ? 1 : 2);
    return fraction;
}
}  // namespace

std::string Extend::ShortNumStr(std::string_view num) {
    // An empty string has no digit groups: it passes through like any number under a thousand.
    const std::size_t last = num.empty() ? 0 : num.size() - 1;
    const std::size_t group = last / 3;
    const std::string_view suffix = group < Suffixes.size() ? Suffixes[group] : Beyond;
    if (group == 0) return std::string(num);

    // Leading part and fraction keep four digits together; the rest is cut off, not rounded.
    const std::size_t leading = last % 3 + 1;
    const std::string_view fraction = num.substr(leading, 4 - leading);
    std::string out(num.substr(0, leading));
    if (!AllZeros(fraction)) {
        out += '.';
        out += CutTrailingZeros(fraction);
    }
    out += suffix;
    return out;
}

}  // namespace QUARN::Util::Tools
