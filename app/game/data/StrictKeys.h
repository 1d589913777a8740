#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "content/loader/JsonFile.h"

namespace quillory {

// Refuses a key of `object` that is not in `known`, naming it: files that name only what differs from
// the defaults would otherwise take a misspelt key's default without a word.
void RefuseUnknownKeys(const JsonReader& r, const nlohmann::json& object, const std::string& field,
                       std::initializer_list<std::string_view> known);
// The same for an object whose known keys are the ones its kind shares and its own.
void RefuseUnknownKeys(const JsonReader& r, const nlohmann::json& object, const std::string& field,
                       std::initializer_list<std::string_view> shared,
                       std::initializer_list<std::string_view> own);

// "field.key", or "key" at the top of the document.
[[nodiscard]] std::string FieldName(const std::string& field, std::string_view key);

}  // namespace quillory
