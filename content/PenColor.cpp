/*
 * Converts pen colours to names and back through one table indexed by the enum's value, so both
 * must keep the same order.
 */
#include "content/PenColor.h"

#include <array>

namespace {

constexpr std::array<std::string_view, PenColorCount> names = {
    "Transparent", "Purple", "Green", "Yellow",  "Red",        "DarkBlue",
    "Pink",        "Orange", "Blue",  "SkyBlue", "DarkPurple", "GreenBlue",
};

}  // namespace

std::string PenColorName(PenColor color) {
    const auto value = static_cast<std::int32_t>(color);
    if (value >= 0 && value < PenColorCount) return std::string(names[static_cast<std::size_t>(value)]);
    // A value outside the table becomes its number, so -1 gives "-1", which PenColorFromName does
    // not accept.
    return std::to_string(value);
}

std::optional<PenColor> PenColorFromName(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<PenColor>(i);
    return std::nullopt;
}
