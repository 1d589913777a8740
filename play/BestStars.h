#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillory::Manager {

// The most stars the player has earned on each entry of the level order, saved under "BestStars" as one
// string with a digit 0..3 per entry ("3302" : entries 0 and 1 three stars, entry 3 two). A missing key,
// or a shorter string than the order, reads as no stars for the rest. The value only ever rises.
class BestStars {
public:
    static constexpr const char* Key = "BestStars";
    // Longer strings are refused on load: no level order comes near this many entries.
    static constexpr std::size_t MaxEntries = 4096;

    // Stars of a score 0..1: one from 0.3, two from 0.6, three from 0.9.
    static constexpr float FirstStar = 0.3f, SecondStar = 0.6f, ThirdStar = 0.9f;
    [[nodiscard]] static int StarsFor(float score);

    // The value's stars, or empty when it is not a string of 0..3 digits of at most MaxEntries.
    [[nodiscard]] static std::optional<std::vector<int>> Parse(std::string_view text);
    [[nodiscard]] static std::string Format(const std::vector<int>& stars);

    // The saved stars, `count` entries (missing ones 0). A malformed value is reported once and read as none;
    // it stays in the store untouched until the next record replaces it.
    [[nodiscard]] static std::vector<int> Load(int count);
    // Records `stars` for order entry `index` of `count` when more than saved: one save of the one key.
    // True when it saved.
    static bool Record(int index, int count, int stars);
};

}  // namespace Quillory::Manager
