#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace quillory {

// The buyer figure of the sell scene as assets/scenes/buyer_figure.json authors it: parts in the order
// they are made. A part without a mesh is a joint that later parts hang from by its path ("Body/Head").
enum class FigureMesh { None, Box, Cylinder, Sphere };
// Which of a buyer's own colours a part wears; Own: the part's fixed colour.
enum class LookColor { Own, Skin, Shirt, Pants, Hair, Paddle };

struct FigurePartDef {
    std::string name;
    std::string parent;     // an earlier joint's path; empty: the figure's root
    std::string hairStyle;  // made only for buyers of this style; empty: for every buyer
    FigureMesh mesh = FigureMesh::None;
    glm::vec3 size{0.0f};  // a box's
    float radius = 0, height = 0;
    int sides = 24, rings = 8, segments = 12;  // the engine's own mesh detail
    LookColor color = LookColor::Own;
    engine::Color ownColor = engine::Color::White();
    float shade = 1.0f;  // times the colour's red, green and blue
    glm::vec3 position{0.0f}, euler{0.0f}, scale{1.0f};
};

// What a part is when its data names nothing else.
[[nodiscard]] inline FigurePartDef DefaultFigurePartDef() {
    return {};
}

struct FigureDef {
    std::vector<FigurePartDef> parts;
};

// What a figure can be: parts within Reach of their joint, sizes from MinSize up to Reach, turns of up to
// a round either way, mesh detail the engine can make.
struct FigureRanges {
    static constexpr float Reach = 10.0f;
    static constexpr float MinSize = 0.001f;
    static constexpr float Turn = 360.0f;
    static constexpr int MinSides = 3, MaxSides = 64, MinRings = 2, MaxRings = 64;
    static constexpr std::size_t MaxParts = 256;
};

// Throws ContentError naming the file and the field: a missing name, a parent that is not an earlier
// joint, an unknown mesh, colour or key, a number outside its range.
[[nodiscard]] FigureDef ReadFigureDef(const nlohmann::json& doc, const std::string& file);
[[nodiscard]] FigureDef ParseFigureDef(std::string_view text, const std::string& file);
[[nodiscard]] FigureDef ReadFigureFile(const std::filesystem::path& file);

}  // namespace quillory
