/*
 * Turns a stored preference into JSON through std::visit, so the type it holds, not its text,
 * picks the JSON type.
 */
#include "app/harness/report/StoredValue.h"

#include <variant>

namespace quillory {

nlohmann::ordered_json StoredValue(const engine::PreferenceStore& prefs, const std::string& key) {
    const std::optional<engine::PreferenceValue> value = prefs.StoredValue(key);
    if (!value) return nullptr;
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, *value);
}

}  // namespace quillory
