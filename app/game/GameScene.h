#pragma once
#include <filesystem>
#include <memory>

#include "app/game/SaleAssembly.h"
#include "content/loader/GameContent.h"
#include "engine/core/Context.h"
#include "play/fx/FXFactory.h"
#include "scene/ItemCatalogue.h"

namespace quillory {

// The authored desk scene, built from data under the asset folder: the main camera, the desk, the sheet
// anchor, the rack, the level paths, the catalogues and the managers. Game code reads these through its
// fields and never creates them.

struct GameScene {
    std::unique_ptr<GameContent> content;
    std::unique_ptr<FXFactory> effects;  // the pens' trail effects
    engine::Handle<engine::GameObject> camera;
    engine::Handle<engine::GameObject> desk;
    engine::Handle<engine::GameObject> paperTrans;
    engine::Handle<engine::GameObject> rack;
    engine::Handle<engine::GameObject> tray;  // under the rack
    float deskSide = 0;                       // the desk's longer side, world units
    engine::Handle<engine::GameObject> canvas;
    std::unique_ptr<Quillory::Mono::ItemCatalogue> items;  // the bag's templates and grid
    engine::Handle<engine::GameObject> drawScene;
    engine::Handle<engine::GameObject> sellScene;
    std::unique_ptr<SaleParts> sale;  // the sell scenery and the panels of the sale
};

// Builds the scene into `ctx`; the level starts when the scene starts (the first frame).
// Returns null and logs why when the assets cannot make a playable game.
[[nodiscard]] std::unique_ptr<GameScene> BuildGameScene(engine::Context& ctx,
                                                        const std::filesystem::path& assetDir);

}  // namespace quillory
