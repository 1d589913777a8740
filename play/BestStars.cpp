/*
 * Turns a score of 0 to 1 into 0 to 3 stars and keeps the best count per order entry as one line
 * of digits in the store. Record drives the flow: it loads the saved list, raises one entry and
 * writes the whole list back through Format, in the form Parse reads.
 */
#include "play/BestStars.h"

#include <algorithm>

#include "framework/tools/Extend.h"
#include "framework/tools/SaveExtend.h"

namespace Quillory::Manager {

using QUARN::Util::Tools::Extend;
using QUARN::Util::Tools::SaveExtend;

int BestStars::StarsFor(float score) {
    if (score >= ThirdStar) return 3;
    if (score >= SecondStar) return 2;
    if (score >= FirstStar) return 1;
    return 0;
}

std::optional<std::vector<int>> BestStars::Parse(std::string_view text) {
    if (text.size() > MaxEntries) return std::nullopt;
    std::vector<int> stars;
    stars.reserve(text.size());
    for (const char c : text) {
        // One bad character rejects the whole text, so digits never shift to other entries.
        if (c < '0' || c > '3') return std::nullopt;
        stars.push_back(c - '0');
    }
    return stars;
}

std::string BestStars::Format(const std::vector<int>& stars) {
    std::string text;
    text.reserve(stars.size());
    // Clamping keeps each entry one character wide, so position equals index: 12 is written as
    // '3'.
    for (const int s : stars) text.push_back(static_cast<char>('0' + std::clamp(s, 0, 3)));
    return text;
}

std::vector<int> BestStars::Load(int count) {
    std::vector<int> stars(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (!SaveExtend::Exist(Key)) return stars;
    // Another type, as the store reports it, reads as "" here; a bad string is ours to report.
    const std::string text = SaveExtend::Get<std::string>(Key, 2);
    const auto parsed = Parse(text);
    if (!parsed) {
        // Remembers the last text warned about, so repeated loads of it stay silent while a
        // different bad text warns again.
        static std::string reported;
        if (reported != text) {
            reported = text;
            Extend::Warn("BestStars: saved \"" + std::string(Key) +
                         "\" is not a string of digits 0 to 3 (at most " + std::to_string(MaxEntries) +
                         "); read as no stars until the next finished level");
        }
        return stars;
    }
    // Stops at the shorter length: "3302" with a count of 3 gives 3, 3, 0.
    for (std::size_t i = 0; i < parsed->size() && i < stars.size(); ++i) stars[i] = (*parsed)[i];
    return stars;
}

bool BestStars::Record(int index, int count, int stars) {
    // A count above MaxEntries is refused because Parse would reject the longer string on the next
    // load.
    if (index < 0 || index >= count || static_cast<std::size_t>(count) > MaxEntries) return false;
    std::vector<int> saved = Load(count);
    // Entries past the order (a save from a longer order) are kept as they are.
    if (SaveExtend::Exist(Key))
        if (const auto parsed = Parse(SaveExtend::Get<std::string>(Key, 2));
            parsed && parsed->size() > saved.size())
            saved = *parsed;
    const int clamped = std::clamp(stars, 0, 3);
    // An equal result also returns here, so the store is written only for an improvement.
    if (saved[static_cast<std::size_t>(index)] >= clamped) return false;
    saved[static_cast<std::size_t>(index)] = clamped;
    SaveExtend::Save<std::string>(Format(saved), Key);
    return true;
}

}  // namespace Quillory::Manager
