/*
 * Turns JSON text into checked C++ values. ReadJsonFile tests the size, reads the bytes and hands
 * them to ParseJsonText; a JsonReader then picks values out of the parsed document, the caller
 * passing each one with the dotted field name to use in messages. The reader holds only the file
 * name, so its calls need no set order. Types are tested before values are converted, and a failed
 * test ends in Fail, which throws. The overloads with min and max run the plain ones first, then
 * InRange.
 */
#include "content/loader/JsonFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "content/loader/ContentError.h"

nlohmann::json ReadJsonFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    const std::string name = file.string();
    // The error_code overload keeps a missing file from throwing filesystem_error; it becomes a
    // ContentError below.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw ContentError(name, "", "cannot be read (" + ec.message() + ")");
    // Tested before the bytes are read, so an oversized file is not loaded into memory; exactly
    // maxBytes passes.
    if (size > maxBytes)
        throw ContentError(name, "",
                           std::to_string(size) + " bytes is more than " + std::to_string(maxBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(name, "", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file arrives here as empty text, which the parser refuses as malformed.
    return ParseJsonText(text.str(), name);
}

nlohmann::json ParseJsonText(std::string_view text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file, "", std::string("malformed JSON (") + e.what() + ")");
    }
}

// Must not return: callers use the checked value straight after it, as Member does with `it`.
void JsonReader::Fail(const std::string& field, const std::string& problem) const {
    throw ContentError(file, field, problem);
}

// The result refers into `object`, so the document has to outlive it.
const nlohmann::json& JsonReader::Member(const nlohmann::json& object, const std::string& key,
                                         const std::string& field) const {
    // Field "paths[2]" and key "color" give "paths[2].color"; at the root, where field is empty,
    // just "color".
    const std::string name = field.empty() ? key : field + "." + key;
    // On a non-object find returns end(), which would be reported as a missing key, so the type is
    // tested first.
    if (!object.is_object()) Fail(field.empty() ? "(document)" : field, "is not an object");
    const auto it = object.find(key);
    if (it == object.end()) Fail(name, "is missing");
    return *it;
}

const nlohmann::json& JsonReader::Object(const nlohmann::json& value, const std::string& field) const {
    if (!value.is_object()) Fail(field, "is not an object");
    return value;
}

const nlohmann::json& JsonReader::Array(const nlohmann::json& value, const std::string& field) const {
    if (!value.is_array()) Fail(field, "is not an array");
    return value;
}

std::string JsonReader::String(const nlohmann::json& value, const std::string& field) const {
    if (!value.is_string()) Fail(field, "is not a string");
    return value.get<std::string>();
}

float JsonReader::Float(const nlohmann::json& value, const std::string& field) const {
    if (!value.is_number()) Fail(field, "is not a number");
    // Whole numbers are accepted too. The range is tested as a double, because converting a value
    // beyond float's range is undefined.
    const double d = value.get<double>();
    // Also catches values like 1e300 that overflow a float.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail(field, "is not a finite number");
    return static_cast<float>(d);
}

std::int64_t JsonReader::Integer(const nlohmann::json& value, const std::string& field) const {
    // Goes by how the number is written: 3.0 is parsed as floating point and refused.
    if (!value.is_number_integer()) Fail(field, "is not a whole number");
    // The parser stores non-negative integers as unsigned; without this test 9223372036854775808
    // would come back negative.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        Fail(field, "is too large");
    return value.get<std::int64_t>();
}

glm::vec2 JsonReader::Vec2(const nlohmann::json& value, const std::string& field) const {
    // The length comes first, since indexing a const array past its end is undefined.
    if (!value.is_array() || value.size() != 2) Fail(field, "is not a point [x, y]");
    return {Float(value[0], field + "[0]"), Float(value[1], field + "[1]")};
}

glm::vec3 JsonReader::Vec3(const nlohmann::json& value, const std::string& field) const {
    if (!value.is_array() || value.size() != 3) Fail(field, "is not a vector [x, y, z]");
    return {Float(value[0], field + "[0]"), Float(value[1], field + "[1]"), Float(value[2], field + "[2]")};
}

engine::Color JsonReader::Color(const nlohmann::json& value, const std::string& field) const {
    if (!value.is_array() || value.size() != 4) Fail(field, "is not a colour [r, g, b, a]");
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string channel = field + "[" + std::to_string(i) + "]";
        c[i] = Float(value[i], channel);
        if (c[i] < 0 || c[i] > 1) Fail(channel, "is outside 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

namespace {

// %g keeps messages short: 0.01 prints as "0.01", where std::to_string gives "0.010000".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

float JsonReader::InRange(float value, const std::string& field, float min, float max) const {
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(value >= min && value <= max))
        Fail(field, "is " + Number(value) + ", outside " + Number(min) + ".." + Number(max));
    return value;
}

float JsonReader::Float(const nlohmann::json& value, const std::string& field, float min, float max) const {
    return InRange(Float(value, field), field, min, max);
}

glm::vec2 JsonReader::Vec2(const nlohmann::json& value, const std::string& field, float min,
                           float max) const {
    // Both elements are read before either is ranged: [9, "a"] within -3..3 fails on [1] as not a
    // number.
    const glm::vec2 v = Vec2(value, field);
    for (int i = 0; i < 2; ++i) InRange(v[i], field + "[" + std::to_string(i) + "]", min, max);
    return v;
}

glm::vec3 JsonReader::Vec3(const nlohmann::json& value, const std::string& field, float min,
                           float max) const {
    const glm::vec3 v = Vec3(value, field);
    for (int i = 0; i < 3; ++i) InRange(v[i], field + "[" + std::to_string(i) + "]", min, max);
    return v;
}

std::filesystem::path JsonReader::FileName(const nlohmann::json& value, const std::string& field,
                                           std::string_view folder) const {
    return FileName(String(value, field), field, folder);
}

std::filesystem::path JsonReader::FileName(const std::string& name, const std::string& field,
                                           std::string_view folder) const {
    const std::filesystem::path path(name);
    // On Windows "C:a.png" and "\a.png" both count as relative, hence the separate root tests.
    bool inside = !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
                  !path.has_root_name() && !path.has_root_directory();
    // Compares whole parts: "a/../b.png" is refused, "a..b.png" is accepted.
    for (const auto& part : path) inside = inside && part != "..";
    if (!inside) Fail(field, "\"" + name + "\" is not a file name inside " + std::string(folder));
    return path;
}
