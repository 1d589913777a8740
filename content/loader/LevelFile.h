#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/PenColor.h"

// A level as its file describes it, checked but not yet turned into pictures and scene objects.
// Points are in sheet units: the sheet is SheetSize wide and high, centred on its anchor, x right, y up the
// picture; every point lies on the sheet.
inline constexpr float SheetSize = 6.0f;

struct PathSource {
    PenColor color = PenColor::Transparent;
    std::vector<std::vector<glm::vec2>> strokes;  // every stroke holds two distinct points or more
};

struct LevelSource {
    std::string name;
    float radius = 0;
    std::filesystem::path colorful, grey, transparent;  // inside the level file's folder
    std::vector<PathSource> paths;                      // at least one
};

// Limits far above any drawn level (the richest has a few thousand points), so that a broken or hostile
// file cannot take the memory and the frame time.
inline constexpr std::size_t MaxPathsPerLevel = 64;
inline constexpr std::size_t MaxStrokesPerPath = 64;
inline constexpr std::size_t MaxPointsPerStroke = 20000;
inline constexpr std::size_t MaxPointsPerLevel = 100000;
// The brush radii a level may ask for: below the lower one a pen leaves next to no paint, the upper one
// covers the whole sheet.
inline constexpr float MinBrushRadius = 0.01f;
inline constexpr float MaxBrushRadius = SheetSize / 2;

// Reads and checks one level file; throws ContentError naming the file and the field.
[[nodiscard]] LevelSource ReadLevelFile(const std::filesystem::path& file);
// The same for a level file's text; picture paths resolve against `file`'s folder.
[[nodiscard]] LevelSource ReadLevelText(std::string_view text, const std::filesystem::path& file);
