#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace quillory {

// Where the desk scene's parts stand, as scene.json authors them (world units, Euler angles in degrees).
// Every field is read, none has a default in code.
struct SceneLayout {
    struct Camera {
        glm::vec3 position{}, euler{};
        float fieldOfView = 0;
        engine::Color clearColor;
    } camera;
    struct Desk {
        glm::vec2 size{};
        engine::Color color, grain;
    } desk;
    struct Anchor {
        glm::vec3 position{}, euler{};
    } paperTrans;
    // The soft shadow under where the sheet lies, `offset` from the sheet's anchor.
    struct Shadow {
        glm::vec2 size{};
        glm::vec3 offset{};
        engine::Color color;
    } sheetShadow;
    struct Rack {
        glm::vec3 position{}, tray{}, trayOffset{};
        engine::Color trayColor;
        float symbolSize = 0;  // world units across each pen's colour-blind badge
    } rack;
    glm::vec3 penStart{};
    struct LightLine {
        engine::Color color;
        float endWidth = 0;
    } lightLine;
};

// What the desk scene can show: its parts within Reach of the world's origin (the camera sees the desk from
// a few units away), sizes from MinSize up to Reach, turns of up to a round either way, the line of a light
// hint no wider than the sheet.
struct SceneRanges {
    static constexpr float Reach = 100.0f;
    static constexpr float MinSize = 0.01f;
    static constexpr float Turn = 360.0f;
    static constexpr float MinFieldOfView = 1.0f;
    static constexpr float MaxFieldOfView = 179.0f;
    static constexpr float MaxLineWidth = 6.0f;
};

// Reads the layout from the document of `file`; throws ContentError naming the file and the field (a
// missing block, a number outside its range, a wrong type).
[[nodiscard]] SceneLayout ReadSceneLayout(const nlohmann::json& doc, const std::string& file);
// The same for the file's text.
[[nodiscard]] SceneLayout ParseSceneLayout(std::string_view text, const std::string& file);

}  // namespace quillory
