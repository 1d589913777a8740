#pragma once
#include "app/game/ui/MenuLayout.h"
#include "app/game/ui/UiSprites.h"
#include "content/ShopCatalogue.h"
#include "engine/ui/UiBuilder.h"
#include "ui/LevelMapPanel.h"
#include "ui/ShopPanel.h"

namespace quillory {

// The level map with one card per entry of the level order, and its button on the desk.
Quillory::UI::LevelMapPanel& LayLevelMap(engine::UiBuilder& ui, engine::Transform& canvas,
                                         const MenuLayout& layout, int levels);
// The shop with a card for each item of the longer list, and its button on the desk.
Quillory::UI::ShopPanel& LayShop(engine::UiBuilder& ui, engine::Transform& canvas, const MenuLayout& layout,
                                 const ShopCatalogue& catalogue);

// The parts both full-screen sheets share: the backdrop (which keeps presses off the desk) first, and the
// header with its title and close button, laid last so that it draws over whatever scrolls under it.
engine::GameObject& LaySheet(engine::UiBuilder& ui, engine::Transform& root, const MenuLayout& layout);
engine::Button& LaySheetHeader(engine::UiBuilder& ui, engine::Transform& sheet, const MenuLayout& layout,
                               const std::string& title);
// The round button on the desk that opens a sheet.
engine::Button& LayDeskButton(engine::UiBuilder& ui, engine::Transform& root, const MenuLayout& layout,
                              glm::vec2 offset, const std::string& sprite, const std::string& name);

}  // namespace quillory
