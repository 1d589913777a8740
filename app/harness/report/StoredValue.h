#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace quillory {

// A saved value as the report shows it: by the type it is stored with, null when the key is missing.
// Reading it this way asks nothing of the store (no misread is reported, nothing is marked).
[[nodiscard]] nlohmann::ordered_json StoredValue(const engine::PreferenceStore& prefs,
                                                 const std::string& key);

}  // namespace quillory
