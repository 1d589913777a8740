/*
 * Guards hand-written JSON against misspelt keys and builds the field names that errors carry.
 * Both overloads end in the one with two lists, which stops at the first key found in neither.
 */
#include "app/game/data/StrictKeys.h"

#include <algorithm>

namespace quillory {

void RefuseUnknownKeys(const JsonReader& r, const nlohmann::json& object, const std::string& field,
                       std::initializer_list<std::string_view> known) {
    RefuseUnknownKeys(r, object, field, known, {});
}

void RefuseUnknownKeys(const JsonReader& r, const nlohmann::json& object, const std::string& field,
                       std::initializer_list<std::string_view> shared,
                       std::initializer_list<std::string_view> own) {
    // Checked before the keys are walked; the document itself has an empty field name, so the
    // error gets a readable one.
    r.Object(object, field.empty() ? "(document)" : field);
    const auto knows = [&](std::initializer_list<std::string_view> keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    for (const auto& [key, value] : object.items()) {
        (void)value;
        // A stray "colr" in "parts[2]" is reported as "parts[2].colr".
        if (!knows(shared, key) && !knows(own, key)) r.Fail(FieldName(field, key), "is not a known key here");
    }
}

std::string FieldName(const std::string& field, std::string_view key) {
    return field.empty() ? std::string(key) : field + "." + std::string(key);
}

}  // namespace quillory
