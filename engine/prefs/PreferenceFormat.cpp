/*
 * Turns a map of typed preference values into JSON text and back. Encoding wraps each value in a
 * one-member object named after its type; decoding checks that shape step by step, and a refusal
 * yields a problem text with no values beside it. DecodePreferences screens the raw text for
 * emptiness and depth before DecodeChecked parses it, and turns exceptions from there into
 * problems too.
 */
#include "engine/prefs/PreferenceFormat.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
namespace {

using Json = nlohmann::json;

// Our files nest three levels; anything much deeper is not ours and is refused before parsing.
constexpr int MaxNesting = 8;

// Counts open brackets without parsing. A normal store reaches depth 3 (root, "values", one
// entry); with a limit of 8 the ninth open bracket returns true. Unbalanced text may pass here,
// since the parser refuses it afterwards.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside strings must not count, and an escaped quote must not end the string, or
        // a key such as "a\"{" would upset the depth.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// JSON has no NaN or infinity, so those are spelled as strings.
Json EncodeFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Widening to double is exact, so narrowing it on reload gives back the same float.
    return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const Json& json) {
    // Whole numbers count as well: {"float": 1} decodes to 1.0f.
    if (json.is_number()) {
        double d = json.get<double>();
        if (std::fabs(d) > FLT_MAX) return std::nullopt;  // converting it would be undefined
        return static_cast<float>(d);
    }
    if (json == "nan") return NAN;
    if (json == "inf") return INFINITY;
    if (json == "-inf") return -INFINITY;
    return std::nullopt;
}

std::optional<int> DecodeInt(const Json& json) {
    // The unsigned case has to come first: is_number_integer is also true for unsigned numbers,
    // and reading 18446744073709551615 as int64 would turn it into -1. A number written as 3.0 is
    // neither and is refused.
    if (json.is_number_unsigned()) {
        auto u = json.get<std::uint64_t>();
        return u <= INT_MAX ? std::optional<int>(static_cast<int>(u)) : std::nullopt;
    }
    if (json.is_number_integer()) {
        auto i = json.get<std::int64_t>();
        return i >= INT_MIN && i <= INT_MAX ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<PreferenceValue> DecodeValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const Json& json = entry.begin().value();
    // An empty optional from the decoder stays empty through the conversion, so an int out of
    // range is reported like a wrong type.
    if (type == "int") return DecodeInt(json);
    if (type == "float") return DecodeFloat(json);
    if (type == "string" && json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

// The text must not be empty, because Ok() judges success by the problem being empty.
DecodedPreferences Problem(std::string text) {
    return {{}, std::move(text)};
}

// Throws on text the JSON parser refuses.
DecodedPreferences DecodeChecked(std::string_view text) {
    const Json root = Json::parse(text);
    if (!root.is_object()) return Problem("the top level is not a JSON object");
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer())
        return Problem("\"version\" is missing or not an integer");
    // Checked before "values", so a store of another version is reported as such even if its
    // layout differs.
    if (*version != PreferenceFormatVersion)
        return Problem("unsupported version " + version->dump() + " (this build reads version " +
                       std::to_string(PreferenceFormatVersion) + ")");
    auto values = root.find("values");
    if (values == root.end() || !values->is_object())
        return Problem("\"values\" is missing or not an object");

    DecodedPreferences decoded;
    for (const auto& [key, entry] : values->items()) {
        // One bad entry refuses the whole text; the entries decoded before it are dropped with the
        // local result.
        std::optional<PreferenceValue> value = DecodeValue(entry);
        if (!value)
            return Problem("value of key \"" + key +
                           "\" is not one of {\"int\": n}, {\"float\": x}, {\"string\": s}");
        decoded.values.emplace(key, std::move(*value));
    }
    return decoded;
}

}  // namespace

std::string EncodePreferences(const PreferenceValues& values) {
    Json encoded = Json::object();
    for (const auto& [key, value] : values) {
        // The nested braces make an object, not an array: a list of pairs that start with a string
        // becomes {"int": 3}.
        if (const int* i = std::get_if<int>(&value))
            encoded[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            encoded[key] = {{"float", EncodeFloat(*f)}};
        else
            encoded[key] = {{"string", std::get<std::string>(value)}};
    }
    Json root = Json::object();
    root["version"] = PreferenceFormatVersion;
    root["values"] = std::move(encoded);
    // Indents by two spaces and leaves non-ASCII text as it is. The replace handler matters
    // because the default one throws on invalid UTF-8.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

DecodedPreferences DecodePreferences(std::string_view text) {
    if (text.empty()) return Problem("the file is empty");
    if (NestsDeeperThan(text, MaxNesting))
        return Problem("JSON nests deeper than " + std::to_string(MaxNesting) + " levels");
    try {
        return DecodeChecked(text);
    } catch (const std::exception& e) {
        // Numbers beyond a double (1e400) come out of the parser as out_of_range, not parse_error; any
        // exception at all means the file is not a store we can use.
        return Problem(std::string("not valid JSON: ") + e.what());
    }
}

bool IsUtf8(std::string_view text) {
    // Relies on dump's default strict handler, which throws type_error on invalid UTF-8; the
    // dumped text itself is discarded.
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace engine
