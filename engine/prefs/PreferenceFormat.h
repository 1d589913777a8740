#pragma once
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

// The preference file's text: {"version":1,"values":{"Level":{"int":3},"Volume":{"float":0.5}}}.
// Each value carries its type, so an int stays an int and a float a float across a reload.
inline constexpr int PreferenceFormatVersion = 1;

[[nodiscard]] std::string EncodePreferences(const PreferenceValues& values);

struct DecodedPreferences {
    PreferenceValues values;
    std::string problem;  // empty when the text was a complete, well-typed store
    [[nodiscard]] bool Ok() const { return problem.empty(); }
};

// Never throws; anything unexpected (bad JSON, deep nesting, wrong types, other versions) is a problem.
[[nodiscard]] DecodedPreferences DecodePreferences(std::string_view text);

// JSON holds only UTF-8; other bytes are saved as U+FFFD.
[[nodiscard]] bool IsUtf8(std::string_view text);

}  // namespace engine
