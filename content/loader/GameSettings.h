#pragma once
#include <filesystem>
#include <string>

// Play settings from game.json.
struct GameSettings {
    std::string drawMode = "DrawTogether";  // or "DrawOneByOne"
    float rackSpace = 1.0f;                 // world units between rack slots, 1..3
};

// Throws ContentError naming the file and the field.
[[nodiscard]] GameSettings ReadGameSettings(const std::filesystem::path& file);
