#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Context.h"
#include "scene/ItemCatalogue.h"

namespace quillory {

// What the item scenery adds to the game scene.
struct ItemScenery {
    std::unique_ptr<Quillory::Mono::ItemCatalogue> items;  // the bag's templates and grid
    engine::Handle<engine::GameObject> drawScene;
};

// The sceneries after the drawing, from the scene layout and the item file: the desk's root (the desk,
// the tray, the rack and the sheet anchor move under it), the item's anchor and effect, the sell scenery
// with its desk, and the item templates. Sets the scene manager's fields. False (logged) when the items
// cannot be loaded.
[[nodiscard]] bool BuildItemScenery(engine::Context& ctx, ItemScenery& out, const nlohmann::json& layout,
                                    const std::filesystem::path& assetDir);

}  // namespace quillory
