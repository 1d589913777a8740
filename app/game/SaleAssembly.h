#pragma once
#include <filesystem>

#include "app/game/SellScenery.h"
#include "app/game/data/UiLayoutFile.h"
#include "ui/PlayPanel.h"
#include "ui/SellPanel.h"

namespace quillory {

struct SaleParts {
    SellScenery scenery;
    Quillory::UI::SellPanel* sellPanel = nullptr;
    UiLayout coinFlight;     // laid under the play panel once it is there
    engine::SpritePtr coin;  // the flying coin's
};

// The sell scenery and the sell panel under `canvas` (inactive until the film is torn), from sell.json and
// the layouts sell_panel.json and coin_flight.json. Throws ContentError for bad content. The panel manager
// wakes the sell panel with the others.
SaleParts BuildSale(engine::Context& ctx, engine::GameObject& canvas, const std::filesystem::path& assetDir);

// Once the panel manager exists: hands it the buyers and the celebration, and gives the play panel its
// coin flight (a coin panel at its centre, flying to the wallet).
void ConnectSale(engine::Context& ctx, const SaleParts& sale, Quillory::UI::PlayPanel& play);

}  // namespace quillory
