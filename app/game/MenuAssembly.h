#pragma once
#include <filesystem>
#include <memory>

#include "app/game/DeskLooks.h"
#include "app/game/GameScene.h"
#include "app/game/ui/UiSprites.h"
#include "content/ShopCatalogue.h"
#include "engine/core/Context.h"
#include "ui/LevelMapPanel.h"
#include "ui/PlayPanel.h"
#include "ui/ShopPanel.h"

namespace quillory {

// The level map and the shop, with what they change on the desk.
struct MenuParts {
    ShopCatalogue catalogue;
    UiSprites sprites;  // the level map lays its cards from them when it first opens
    DeskLook desk;
    engine::Handle<Quillory::UI::LevelMapPanel> map;
    engine::Handle<Quillory::UI::ShopPanel> shop;
};

// Reads assets/shop.json and assets/menus.json, lays both panels on `canvas` (to be woken with the
// others) and puts the chosen desk theme on the desk; the chosen pen style goes on every level's pens as
// the level starts. Null, with the reason logged, when a file cannot be used: the game plays without them.
[[nodiscard]] std::unique_ptr<MenuParts> BuildMenus(engine::Context& ctx, GameScene& scene,
                                                    const std::filesystem::path& assetDir);
// Once every panel is laid: the menus go over them, and a replay from the map runs behind `play`'s cover.
void ConnectMenus(MenuParts& menus, GameScene& scene, Quillory::UI::PlayPanel& play);

}  // namespace quillory
