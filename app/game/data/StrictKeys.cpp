#include "app/game/data/StrictKeys.h"

#include <algorithm>

namespace quillory {

void RefuseUnknownKeys(const JsonReader& r, const nlohmann::json& object, const std::string& field,
                       std::initializer_list<std::string_view> known) {
    r.Object(object, field.empty() ? "(document)" : field);
    for (const auto& [key, value] : object.items()) {
        (void)value;
        if (std::find(known.begin(), known.end(), key) == known.end())
            r.Fail(FieldName(field, key), "is not a known key here");
    }
}

std::string FieldName(const std::string& field, std::string_view key) {
    return field.empty() ? std::string(key) : field + "." + std::string(key);
}

}  // namespace quillory
