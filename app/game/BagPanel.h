#pragma once
#include <filesystem>
#include <vector>

#include "app/game/data/UiLayoutFile.h"
#include "app/game/ui/DeskPanels.h"
#include "content/ColorSymbolCollection.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "scene/ItemCatalogue.h"
#include "ui/ChoosePanel.h"

namespace quillory {

// The item bag's panel under `canvas`, from its layout (assets/layouts/bag.json): a dimmed backdrop, a card
// with its title and the grid of cells the catalogue asks for. Left open and not woken: the panel manager
// wakes it while its cells are active, and the caller closes it then. Throws ContentError naming the
// layout's file and the element it lacks.
Quillory::UI::ChoosePanel& BuildBagPanel(engine::GameObject& canvas,
                                         const Quillory::Mono::ItemCatalogue& items, const UiLayout& layout,
                                         const engine::SpriteSource& sprites);

// The names of the items in the bag's cells, one label a cell in the cells' order. The labels stand beside
// the cells, not in them: a cell holds nothing but its item.
class BagCellLabels final : public engine::ComponentOf<BagCellLabels> {
public:
    std::vector<engine::Handle<engine::Text>> labels;

    // Names each cell's item as the catalogue names it.
    void Show(const Quillory::UI::ChoosePanel& panel);
    void VisitReferences(engine::ReferenceVisitor& v) override;
};

// Shows the bag and fills it.
void OpenBag(Quillory::UI::ChoosePanel& panel);

// The desk's panels and the bag under `canvas`, with the panel manager that wakes them: the finish panel's
// next buttons offer the bag, which then stands closed, drawn over the desk's panels.
Quillory::UI::ChoosePanel& BuildPanelsWithBag(
    engine::Context& ctx, engine::GameObject& canvas, const Quillory::Mono::ItemCatalogue& items,
    const std::filesystem::path& assetDir,
    const std::vector<engine::Handle<Quillory::UI::UIPanel>>& morePanels = {},
    ColorSymbolCollection* symbols = nullptr, PanelSprites sprites = PanelSprites::PackNow);

}  // namespace quillory
