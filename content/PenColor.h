#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The colours a pen can have. Transparent also marks an empty colour entry and a path still being drawn.
enum class PenColor : std::int32_t {
    Transparent = 0,
    Purple = 1,
    Green = 2,
    Yellow = 3,
    Red = 4,
    DarkBlue = 5,
    Pink = 6,
    Orange = 7,
    Blue = 8,
    SkyBlue = 9,
    DarkPurple = 10,
    GreenBlue = 11,
};

inline constexpr int PenColorCount = 12;

// The enumerator's name ("Red"); a value outside the list is written as its number.
[[nodiscard]] std::string PenColorName(PenColor color);
// The colour with exactly this name, case-sensitive; none for anything else.
[[nodiscard]] std::optional<PenColor> PenColorFromName(std::string_view name);

#include "framework/tools/EnumCount.h"
// Lets the game draw a random colour the way it draws any enumeration.
template <>
struct QUARN::Util::Tools::EnumCount<PenColor> : std::integral_constant<int, PenColorCount> {};
