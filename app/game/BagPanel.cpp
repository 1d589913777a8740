#include "app/game/BagPanel.h"

#include <algorithm>
#include <cmath>

#include "app/game/ui/DeskPanels.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace quillory {

engine::SpritePtr CardSprite(glm::ivec2 size, int radius) {
    auto tex = std::make_shared<engine::Texture>(size.x, size.y);
    tex->name = "bag-card";
    const float r = static_cast<float>(radius), w = static_cast<float>(size.x),
                h = static_cast<float>(size.y);
    std::uint8_t* texel = tex->Data();
    for (int y = 0; y < size.y; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float cy = std::clamp(py, r, h - r);
        const float shade = py < 12.0f ? 0.86f : 1.0f;  // a lip along the bottom
        // Inside the corners' reach the card is solid, one colour a row: only its rim needs the distance,
        // and only its outermost texels another colour.
        const float solidAlpha = std::clamp(0.5f + r, 0.0f, 1.0f);
        const engine::Color32 solid = engine::ToColor32({shade, shade, shade, solidAlpha});
        for (int x = 0; x < size.x; ++x, texel += 4) {
            const float px = static_cast<float>(x) + 0.5f;
            const float cx = std::clamp(px, r, w - r);
            const float alpha = (px == cx && py == cy)
                                    ? solidAlpha
                                    : std::clamp(0.5f - (std::hypot(px - cx, py - cy) - r), 0.0f, 1.0f);
            const engine::Color32 c =
                alpha == solidAlpha ? solid : engine::ToColor32({shade, shade, shade, alpha});
            texel[0] = c.r;
            texel[1] = c.g;
            texel[2] = c.b;
            texel[3] = c.a;
        }
    }
    tex->MarkAllDirty();  // one mark for the whole card, not one a texel
    return engine::Sprite::Whole(tex);
}

Quillory::UI::ChoosePanel& BuildBagPanel(engine::GameObject& canvas,
                                         const Quillory::Mono::ItemCatalogue& items) {
    engine::UiBuilder ui(canvas.scene());
    engine::GameObject& panel = ui.Stretched("ChoosePanel", canvas.transform());
    ui.Image(panel, "", {0.12f, 0.08f, 0.16f, 0.55f});

    const float cell = items.cellSize, gap = items.cellGap;
    const glm::vec2 grid(
        static_cast<float>(items.columns) * cell + static_cast<float>(items.columns - 1) * gap,
        static_cast<float>(items.rows) * cell + static_cast<float>(items.rows - 1) * gap);
    engine::GameObject& back =
        ui.Element("Card", panel.transform(), {0.5f, 0.5f}, {0, 40}, grid + glm::vec2(80, 300));
    ui.Image(back, CardSprite(glm::ivec2(grid + glm::vec2(80, 300)), 64), {1.0f, 0.96f, 0.9f, 1});

    engine::GameObject& title = ui.Element("Title", back.transform(), {0, 1}, {1, 1}, {0, -100}, {0, 150});
    ui.Text(title, "PICK AN ITEM", 84, {0.36f, 0.22f, 0.42f, 1});

    engine::GameObject& bag =
        ui.Element("Bag", back.transform(), {0.5f, 0.0f}, {0, 40 + grid.y * 0.5f}, grid);
    // Over the bag, drawn after it: the cells' names along their bottoms.
    engine::GameObject& names =
        ui.Element("CellLabels", back.transform(), {0.5f, 0.0f}, {0, 40 + grid.y * 0.5f}, grid);
    auto& labels = panel.AddComponent<BagCellLabels>();
    const engine::SpritePtr card = CardSprite(glm::ivec2(static_cast<int>(cell)), 48);
    for (int row = 0; row < items.rows; ++row)
        for (int column = 0; column < items.columns; ++column) {
            const glm::vec2 at(-grid.x * 0.5f + cell * 0.5f + static_cast<float>(column) * (cell + gap),
                               grid.y * 0.5f - cell * 0.5f - static_cast<float>(row) * (cell + gap));
            engine::GameObject& cellObject =
                ui.Element("Cell", bag.transform(), {0.5f, 0.5f}, at, {cell, cell});
            ui.Image(cellObject, card, {0.84f, 0.93f, 1.0f, 1});
            cellObject.AddComponent<engine::Button>();
            engine::GameObject& label = ui.Element("Label", names.transform(), {0.5f, 0.5f},
                                                   at - glm::vec2(0, cell * 0.5f - 34), {cell - 24, 52});
            labels.labels.emplace_back(&ui.Text(label, "", 40, {0.36f, 0.22f, 0.42f, 1}));
        }

    auto& choose = panel.AddComponent<Quillory::UI::ChoosePanel>();
    choose.bagItemFactory = &items.factory;
    choose.bag = bag.GetComponent<engine::RectTransform>();
    return choose;
}

void BagCellLabels::Show(const Quillory::UI::ChoosePanel& panel) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (engine::Text* label = labels[i].Get()) {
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
    if (auto* labels = panel.GetComponent<BagCellLabels>()) labels->Show(panel);
}

Quillory::UI::ChoosePanel& BuildPanelsWithBag(
    engine::Context& ctx, engine::GameObject& canvas, const Quillory::Mono::ItemCatalogue& items,
    const std::filesystem::path& assetDir,
    const std::vector<engine::Handle<Quillory::UI::UIPanel>>& morePanels, ColorSymbolCollection* symbols) {
    auto& bag = BuildBagPanel(canvas, items);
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
        symbols);
    // Woken with its cells active; closed until offered. Last under the canvas, so it draws on top.
    bag.gameObject().SetActive(false);
    bag.transform().SetParent(nullptr, false);
    bag.transform().SetParent(&canvas.transform(), false);
    return bag;
}

}  // namespace quillory
