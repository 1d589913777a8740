#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"

// What the coins buy: desk themes and pen styles, in the order the shop shows them. The first of each list
// is the default, owned from the start and free; the others cost coins, their prices rising down the list.
enum class DeskPattern { Grain, Planks, Linen, Dots, Marble, Tiles };

struct DeskTheme {
    std::string id;    // the saved name: letters and digits
    std::string name;  // as the shop shows it
    int price = 0;
    engine::Color desk, grain;  // the desk surface and the pattern's second colour
    DeskPattern pattern = DeskPattern::Grain;
    engine::Color tray;        // the rack's tray
    engine::Color background;  // behind the desk, where the view reaches past it
};

enum class PenShape { Cylinder, Cone };

// One mesh of a pen: a round (many sides) or faceted body, its size in world units.
struct PenPart {
    PenShape shape = PenShape::Cylinder;
    int sides = 24;
    float radius = 0.12f, height = 1.2f;
};

struct PenStyle {
    std::string id;
    std::string name;
    int price = 0;
    PenPart body;            // in the pen's own colour
    PenPart cap;             // over the body's top end
    engine::Color capColor;  // the cap's own look: the paint and body colours stay the path's
    float capLift = 0;       // how far above the body's top the cap's centre stands
};

struct ShopCatalogue {
    std::vector<DeskTheme> desks;
    std::vector<PenStyle> pens;

    [[nodiscard]] const DeskTheme* FindDesk(const std::string& id) const;
    [[nodiscard]] const PenStyle* FindPen(const std::string& id) const;
};

// A catalogue document; throws ContentError naming `file` and the field. Each list has 1..32 entries with
// unique ids of 1..24 letters and digits, names of 1..16 characters, the first free and each later price
// from 1 to 1,000,000 and no lower than the one before it.
[[nodiscard]] ShopCatalogue ReadShopCatalogue(const nlohmann::json& doc, const std::string& file);
// assets/shop.json.
[[nodiscard]] ShopCatalogue LoadShopCatalogue(const std::filesystem::path& file);
