#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace quillory {

// The level map's and the shop's layout (assets/menus.json), canvas units of the 1080 × 1920 reference.
struct MenuLayout {
    struct Buttons {
        glm::vec2 map{0.0f}, shop{0.0f};  // from the top right corner
        float side = 0;
    } buttons;
    struct Sheet {
        engine::Color backdrop, headerColor;
        float header = 0, title = 0;
        glm::vec2 close{0.0f};  // from the top right corner
    } sheet;
    struct Map {
        int columns = 3;
        glm::vec2 card{0.0f}, step{0.0f};
        float top = 0, bottom = 0;  // room above the first row and below the last
        float number = 0, star = 0, starStep = 0, lock = 0;
        engine::Color doneFace, currentFace, lockedFace;
    } map;
    struct Shop {
        float tabs = 0;  // the tab row's height under the header
        glm::vec2 tab{0.0f};
        engine::Color tabOn, tabOff;
        int columns = 2;
        glm::vec2 card{0.0f}, step{0.0f}, preview{0.0f}, action{0.0f};
        float name = 0;
        glm::vec2 wallet{0.0f}, walletSize{0.0f};  // the coins in the header, from the top left corner
    } shop;
};

// What the reader accepts: anything on the canvas lies within a few screens of the reference.
struct MenuLayoutRanges {
    static constexpr float Reach = 4000.0f;
    static constexpr int MapColumns = 8, ShopColumns = 4;
};

// Throws ContentError naming the file and the field for anything missing, mistyped or out of its range.
[[nodiscard]] MenuLayout ReadMenuLayout(const nlohmann::json& doc, const std::string& file);
[[nodiscard]] MenuLayout ParseMenuLayout(std::string_view text, const std::string& file);
[[nodiscard]] MenuLayout ReadMenuLayout(const std::filesystem::path& file);

}  // namespace quillory
