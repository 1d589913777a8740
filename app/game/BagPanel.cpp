/*
 * Builds the item bag's panel and opens it when a callback asks. The layout holds one pattern cell
 * and one pattern label; the card is sized to the catalogue's grid and both patterns are copied
 * into it row by row. Cells and labels hang under separate parents and match by order alone, the
 * same order in which the panel's items are read for their names. The bag stays active until the
 * desk's panels are built and is closed after that.
 */
#include "app/game/BagPanel.h"

#include <algorithm>
#include <cmath>

#include "app/game/data/LayoutParts.h"
#include "app/game/ui/DeskPanels.h"
#include "app/game/ui/UiSprites.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace quillory {

namespace {

// The child `name` of a layout's element (`path` in errors), taken out when `take`: the cell and label
// patterns are copied once a cell, not laid themselves.
engine::UiNodeDef& Child(engine::UiNodeDef& parent, const std::string& name, const std::string& path,
                         const std::string& file) {
    for (engine::UiNodeDef& child : parent.children)
        if (child.name == name) return child;
    throw ContentError(file, path, "is missing (the bag is laid from it)");
}

// Copies the child before erasing, since Child returns a reference into the very vector that
// erase_if shifts. Every child of that name goes, though only the first is returned.
engine::UiNodeDef Take(engine::UiNodeDef& parent, const std::string& name, const std::string& path,
                       const std::string& file) {
    engine::UiNodeDef taken = Child(parent, name, path, file);
    std::erase_if(parent.children, [&](const engine::UiNodeDef& child) { return child.name == name; });
    return taken;
}

}  // namespace

Quillory::UI::ChoosePanel& BuildBagPanel(engine::GameObject& canvas,
                                         const Quillory::Mono::ItemCatalogue& items, const UiLayout& layout,
                                         const engine::SpriteSource& sprites) {
    const float cell = items.cellSize, gap = items.cellGap;
    // Gaps lie only between cells: 3 columns of 100 with a gap of 10 are 3 * 100 + 2 * 10 = 320
    // wide.
    const glm::vec2 grid(
        static_cast<float>(items.columns) * cell + static_cast<float>(items.columns - 1) * gap,
        static_cast<float>(items.rows) * cell + static_cast<float>(items.rows - 1) * gap);
    // The grid sizes the card and places the bag and the names over it.
    engine::UiNodeDef root = layout.root;
    // Root is a copy, so the caller's layout stays as it was. The references taken from here on
    // point into its children vectors; adding or removing children of root or card would leave
    // them dangling.
    engine::UiNodeDef& card = Child(root, "Card", "Card", layout.file);
    // The authored size is the margin around the grid: 40 with a grid of 320 gives 360.
    card.size = grid + card.size;
    engine::UiNodeDef& bagDef = Child(card, "Bag", "Card/Bag", layout.file);
    engine::UiNodeDef& namesDef = Child(card, "CellLabels", "Card/CellLabels", layout.file);
    const engine::UiNodeDef cellPattern = Take(bagDef, "Cell", "Card/Bag/Cell", layout.file);
    const engine::UiNodeDef labelPattern = Take(namesDef, "Label", "Card/CellLabels/Label", layout.file);
    for (engine::UiNodeDef* over : {&bagDef, &namesDef}) {
        over->offset = {over->offset.x, over->offset.y + grid.y * 0.5f};
        over->size = grid;
    }

    engine::UiBuilder ui(canvas.scene(), sprites);
    engine::GameObject& panel = ui.Build(root, canvas.transform());
    const LayoutParts parts(panel, layout.file);
    engine::GameObject& bag = parts.Object("Card/Bag");
    // Over the bag, drawn after it: the cells' names along their bottoms.
    engine::GameObject& names = parts.Object("Card/CellLabels");
    auto& labels = panel.AddComponent<BagCellLabels>();
    for (int row = 0; row < items.rows; ++row)
        for (int column = 0; column < items.columns; ++column) {
            // Cell centres are measured from the grid's centre, top row first. In a grid 320 wide,
            // with cells of 100 and gaps of 10, x runs -160 + 50 = -110, then 0, then 110.
            const glm::vec2 at(-grid.x * 0.5f + cell * 0.5f + static_cast<float>(column) * (cell + gap),
                               grid.y * 0.5f - cell * 0.5f - static_cast<float>(row) * (cell + gap));
            engine::UiNodeDef cellDef = cellPattern;
            cellDef.offset = at;
            cellDef.size = {cell, cell};
            engine::GameObject& cellObject = ui.Build(cellDef, bag.transform());
            if (!cellObject.GetComponent<engine::Button>())
                throw ContentError(layout.file, "Card/Bag/Cell",
                                   "is not pressable (a cell is the bag's button)");
            engine::UiNodeDef labelDef = labelPattern;
            // The pattern's offset counts from the middle of the cell's bottom edge: with a cell
            // of 100 and an offset of (0, 12), the label lies 50 - 12 = 38 below the cell's
            // centre. Its authored width is added to the cell's, so -8 gives 92.
            labelDef.offset = at - glm::vec2(-labelPattern.offset.x, cell * 0.5f - labelPattern.offset.y);
            labelDef.size = {cell + labelPattern.size.x, labelPattern.size.y};
            engine::GameObject& label = ui.Build(labelDef, names.transform());
            auto* text = label.GetComponent<engine::Text>();
            if (!text)
                throw ContentError(layout.file, "Card/CellLabels/Label",
                                   "has no text (it names the cell's item)");
            labels.labels.emplace_back(text);
        }

    auto& choose = panel.AddComponent<Quillory::UI::ChoosePanel>();
    choose.bagItemFactory = &items.factory;
    choose.bag = bag.GetComponent<engine::RectTransform>();
    return choose;
}

void BagCellLabels::Show(const Quillory::UI::ChoosePanel& panel) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (engine::Text* label = labels[i].Get()) {
            // A label past the last item, or at an empty slot, gets a blank text, which also
            // clears the name from an earlier opening.
            const Quillory::Mono::Item* item =
                i < panel.RandomItems.size() ? panel.RandomItems[i].Get() : nullptr;
            label->text = item ? item->label : "";
        }
}

void BagCellLabels::VisitReferences(engine::ReferenceVisitor& v) {
    for (auto& label : labels) v.Visit(label);
}

void OpenBag(Quillory::UI::ChoosePanel& panel) {
    panel.gameObject().SetActive(true);
    panel.ShowBag();
    // Comes after ShowBag because the names are read from the panel's RandomItems as they then
    // stand.
    if (auto* labels = panel.GetComponent<BagCellLabels>()) labels->Show(panel);
}

Quillory::UI::ChoosePanel& BuildPanelsWithBag(
    engine::Context& ctx, engine::GameObject& canvas, const Quillory::Mono::ItemCatalogue& items,
    const std::filesystem::path& assetDir,
    const std::vector<engine::Handle<Quillory::UI::UIPanel>>& morePanels, ColorSymbolCollection* symbols,
    PanelSprites packing) {
    auto& bag = BuildBagPanel(canvas, items, ReadPanelLayout(assetDir, "bag"),
                              UiSprites::Shared(ctx, assetDir / "ui"));
    // Captured by value, as the callback can run after this function has returned; once the panel
    // is gone, it does nothing.
    const engine::Handle<Quillory::UI::ChoosePanel> handle(&bag);
    BuildDeskPanels(
        ctx, canvas, assetDir,
        [handle] {
            if (handle) OpenBag(*handle.Get());
        },
        [&] {
            std::vector<engine::Handle<Quillory::UI::UIPanel>> panels{
                engine::Handle<Quillory::UI::UIPanel>(&bag)};
            panels.insert(panels.end(), morePanels.begin(), morePanels.end());
            return panels;
        }(),
        symbols, packing);
    // Woken with its cells active; closed until offered. Last under the canvas, so it draws on top.
    bag.gameObject().SetActive(false);
    // Detached first, so that the second call adds the bag anew behind the canvas's other
    // children.
    bag.transform().SetParent(nullptr, false);
    bag.transform().SetParent(&canvas.transform(), false);
    return bag;
}

}  // namespace quillory
