#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"

// Reading authored JSON. Every reader throws ContentError naming the file and the field; none lets a
// library exception or a wrongly typed value through.

// A document's text, named `file` in errors; malformed text is an error.
[[nodiscard]] nlohmann::json ParseJsonText(std::string_view text, const std::string& file);

// The whole document; missing, unreadable, over `maxBytes` or malformed files are errors.
[[nodiscard]] nlohmann::json ReadJsonFile(const std::filesystem::path& file,
                                          std::uintmax_t maxBytes = 8u << 20);

// A field of an object, read for `file`; `field` is the dotted name used in messages ("paths[2].color").
class JsonReader {
public:
    explicit JsonReader(std::string file_) : file(std::move(file_)) {}

    [[nodiscard]] const std::string& File() const { return file; }
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

    [[nodiscard]] const nlohmann::json& Member(const nlohmann::json& object, const std::string& key,
                                               const std::string& field) const;
    // Object and Array hand the value back, or only check it.
    const nlohmann::json& Object(const nlohmann::json& value, const std::string& field) const;
    const nlohmann::json& Array(const nlohmann::json& value, const std::string& field) const;
    [[nodiscard]] std::string String(const nlohmann::json& value, const std::string& field) const;
    // A number that is finite as a 32-bit float.
    [[nodiscard]] float Float(const nlohmann::json& value, const std::string& field) const;
    [[nodiscard]] std::int64_t Integer(const nlohmann::json& value, const std::string& field) const;
    // [x, y] or [x, y, z] of finite floats.
    [[nodiscard]] glm::vec2 Vec2(const nlohmann::json& value, const std::string& field) const;
    [[nodiscard]] glm::vec3 Vec3(const nlohmann::json& value, const std::string& field) const;
    // [r, g, b, a], each 0..1.
    [[nodiscard]] engine::Color Color(const nlohmann::json& value, const std::string& field) const;

    // The same within min..max (both included): every number content gives has a range the game can show.
    [[nodiscard]] float Float(const nlohmann::json& value, const std::string& field, float min,
                              float max) const;
    [[nodiscard]] glm::vec2 Vec2(const nlohmann::json& value, const std::string& field, float min,
                                 float max) const;
    [[nodiscard]] glm::vec3 Vec3(const nlohmann::json& value, const std::string& field, float min,
                                 float max) const;
    // Fails unless min <= value <= max; hands the value back.
    float InRange(float value, const std::string& field, float min, float max) const;

    // A file that content names lies inside the folder it is read against: relative, no "..", not empty.
    // `folder` names that folder in the message ("the level's folder").
    [[nodiscard]] std::filesystem::path FileName(const nlohmann::json& value, const std::string& field,
                                                 std::string_view folder) const;
    // The same rule for a name already read as text.
    [[nodiscard]] std::filesystem::path FileName(const std::string& name, const std::string& field,
                                                 std::string_view folder) const;

private:
    std::string file;
};
