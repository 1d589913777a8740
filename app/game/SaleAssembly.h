#pragma once
#include <filesystem>

#include "app/game/PlayPanelStandIn.h"
#include "app/game/SellScenery.h"
#include "ui/SellPanel.h"

namespace quillory {

struct SaleParts {
    SellScenery scenery;
    Quillory::UI::SellPanel* sellPanel = nullptr;
    PlayPanelStandIn* playPanel = nullptr;
};

// The sale in the assembled scene: the sell scenery, the sell panel and the wallet panel under `canvas`,
// the buyers and panels handed to the panel manager, which wakes them. Throws for bad content.
SaleParts BuildSale(engine::Context& ctx, engine::GameObject& canvas, const std::filesystem::path& assetDir);

}  // namespace quillory
