#include "app/game/BagPanel.h"

#include <algorithm>
#include <cmath>

#include "app/game/ui/DeskPanels.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace quillory {
namespace {

constexpr int UiLayer = 5;

}  // namespace

engine::SpritePtr CardSprite(glm::ivec2 size, int radius) {
    auto tex = std::make_shared<engine::Texture>(size.x, size.y);
    tex->name = "bag-card";
    const float r = static_cast<float>(radius), w = static_cast<float>(size.x),
                h = static_cast<float>(size.y);
    const engine::TexelRows rows = tex->WriteAll();
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* texel = rows.Row(y).data();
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
    return engine::Sprite::Whole(tex);
}

namespace {

engine::GameObject& Element(engine::GameObject& parent, const char* name, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 size, glm::vec2 at) {
    engine::GameObject& go = parent.scene().CreateObject(name, &parent.transform());
    go.layer = UiLayer;
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    return go;
}

}  // namespace

Quillory::UI::ChoosePanel& BuildBagPanel(engine::GameObject& canvas,
                                         const Quillory::Mono::ItemCatalogue& items) {
    engine::GameObject& panel = Element(canvas, "ChoosePanel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& dim = panel.AddComponent<engine::Image>();
    dim.color = {0.12f, 0.08f, 0.16f, 0.55f};

    const float cell = items.cellSize, gap = items.cellGap;
    const glm::vec2 grid(
        static_cast<float>(items.columns) * cell + static_cast<float>(items.columns - 1) * gap,
        static_cast<float>(items.rows) * cell + static_cast<float>(items.rows - 1) * gap);
    engine::GameObject& back =
        Element(panel, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, grid + glm::vec2(80, 300), {0, 40});
    auto& backImage = back.AddComponent<engine::Image>();
    backImage.sprite = CardSprite(glm::ivec2(grid + glm::vec2(80, 300)), 64);
    backImage.color = {1.0f, 0.96f, 0.9f, 1};

    engine::GameObject& title = Element(back, "Title", {0, 1}, {1, 1}, {0, 150}, {0, -100});
    auto& text = title.AddComponent<engine::Text>();
    text.text = "PICK AN ITEM";
    text.fontSize = 84;
    text.color = {0.36f, 0.22f, 0.42f, 1};

    engine::GameObject& bag = Element(back, "Bag", {0.5f, 0.0f}, {0.5f, 0.0f}, grid, {0, 40 + grid.y * 0.5f});
    // Over the bag, drawn after it: the cells' names along their bottoms.
    engine::GameObject& names =
        Element(back, "CellLabels", {0.5f, 0.0f}, {0.5f, 0.0f}, grid, {0, 40 + grid.y * 0.5f});
    auto& labels = panel.AddComponent<BagCellLabels>();
    const engine::SpritePtr card = CardSprite(glm::ivec2(static_cast<int>(cell)), 48);
    for (int row = 0; row < items.rows; ++row)
        for (int column = 0; column < items.columns; ++column) {
            const glm::vec2 at(-grid.x * 0.5f + cell * 0.5f + static_cast<float>(column) * (cell + gap),
                               grid.y * 0.5f - cell * 0.5f - static_cast<float>(row) * (cell + gap));
            engine::GameObject& cellObject =
                Element(bag, "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {cell, cell}, at);
            auto& image = cellObject.AddComponent<engine::Image>();
            image.sprite = card;
            image.color = {0.84f, 0.93f, 1.0f, 1};
            cellObject.AddComponent<engine::Button>();
            engine::GameObject& label = Element(names, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {cell - 24, 52},
                                                at - glm::vec2(0, cell * 0.5f - 34));
            auto& name = label.AddComponent<engine::Text>();
            name.fontSize = 40;
            name.color = {0.36f, 0.22f, 0.42f, 1};
            labels.labels.emplace_back(&name);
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
