/*
 * Builds the level map under the canvas: a desk button, and a sheet holding a scrolling view and a
 * header. The cards are not made here but by a function stored on the panel, which takes the panel
 * and fills its list of cards when called. The size of the scrolled content is worked out
 * beforehand from the number of levels, so scrolling is set up before a single card exists. Faces
 * and star sprites are handed to the panel, and every card starts with empty stars.
 */
#include <string>

#include "app/game/ui/MenuPanels.h"

namespace quillory {
namespace {
const engine::Color Ink{0.18f, 0.12f, 0.26f, 1.0f};
const engine::Color Marker{1.0f, 0.54f, 0.12f, 1.0f};
}  // namespace

Quillory::UI::LevelMapPanel& LayLevelMap(engine::UiBuilder& ui, engine::Transform& canvas,
                                         const MenuLayout& layout, int levels) {
    const MenuLayout::Map& m = layout.map;
    engine::GameObject& root = ui.Stretched("LevelMapPanel", canvas);
    auto& panel = root.AddComponent<Quillory::UI::LevelMapPanel>();
    panel.openBtn =
        &LayDeskButton(ui, root.transform(), layout, layout.buttons.map, "button_map", "MapButton");

    engine::GameObject& sheet = LaySheet(ui, root.transform(), layout);
    panel.sheet = &sheet;
    // Under the header, the cards scroll in rows.
    engine::GameObject& view = ui.Stretched("View", sheet.transform());
    auto* viewRect = view.GetComponent<engine::RectTransform>();
    // The view gives up the header's height at the top only: with a header of 200 it is 200
    // shorter and its centre 100 lower, so its bottom edge stays on the sheet's.
    viewRect->sizeDelta = {0, -layout.sheet.header};
    viewRect->SetAnchoredPosition({0, -layout.sheet.header * 0.5f});
    ui.Image(view, "", {1, 1, 1, 0});  // takes the presses that start a drag between the cards
    // Rounds up so that a part-filled last row gets its room: 10 levels in 3 columns give (10 + 2)
    // / 3 = 4 rows. `columns` must not be 0; the layout reader refuses anything below 1.
    const int rows = (levels + m.columns - 1) / m.columns;
    const float height = m.top + static_cast<float>(rows) * m.step.y + m.bottom;
    engine::GameObject& content = ui.Element("Cards", view.transform(), {0.5f, 1.0f}, {0, 0},
                                             {static_cast<float>(m.columns) * m.step.x, height});
    // With pivot and anchor both at the top middle, the content hangs from the view's top edge and
    // grows downwards, which is why the cards' y offsets are negative.
    content.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};
    auto& scroll = view.AddComponent<Quillory::UI::ScrollDrag>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    scroll.contentHeight = height;
    panel.scroll = &scroll;
    panel.cardStep = m.step.y;
    panel.columns = m.columns;
    panel.doneFace = m.doneFace;
    panel.currentFace = m.currentFace;
    panel.lockedFace = m.lockedFace;
    panel.starEmpty = ui.Sprite("star_empty");

    // The cards are laid when the map first opens; `ui` refers to the canvas's scene and to sprites that
    // live as long as the game.
    const engine::Handle<engine::RectTransform> contentRect(content.GetComponent<engine::RectTransform>());
    // `m` is a reference into the caller's layout, so the capture copies the whole Map: the
    // function may run after that layout is gone. The content is held by handle for the same
    // reason.
    panel.layCards = [ui, m, levels, contentRect](Quillory::UI::LevelMapPanel& map) mutable {
        engine::RectTransform* holder = contentRect.Get();
        if (!holder) return;
        engine::Transform& cards = holder->transform();
        for (int i = 0; i < levels; ++i) {
            const int col = i % m.columns, row = i / m.columns;
            // Columns are centred about the middle and rows counted down from the top. With 3
            // columns and a step of 300 × 360 the columns stand at x = -300, 0 and 300; with 2
            // they stand at -150 and 150. With `top` 40 the first row's centre is at y = -(40 +
            // 180) = -220.
            const glm::vec2 at{
                (static_cast<float>(col) - static_cast<float>(m.columns - 1) * 0.5f) * m.step.x,
                -(m.top + (static_cast<float>(row) + 0.5f) * m.step.y)};
            engine::GameObject& card =
                ui.Element("Card" + std::to_string(i + 1), cards, {0.5f, 1.0f}, at, m.card);
            Quillory::UI::LevelMapPanel::Card c;
            c.face = &ui.Image(card, "panel");
            c.button = &card.AddComponent<engine::Button>();
            engine::GameObject& number = ui.Element("Number", card.transform(), {0.5f, 0.5f},
                                                    {0, m.card.y * 0.1f}, {m.card.x, m.number});
            c.number = &ui.Text(number, std::to_string(i + 1), m.number, Ink);
            // s - 1 runs through -1, 0 and 1, so the middle star is centred on the card and its
            // neighbours stand one `starStep` to each side.
            for (int s = 0; s < 3; ++s) {
                engine::GameObject& star =
                    ui.Element("Star", card.transform(), {0.5f, 0.5f},
                               {static_cast<float>(s - 1) * m.starStep, -m.card.y * 0.24f}, {m.star, m.star});
                engine::Image& image = ui.Image(star, "star_empty");
                image.preserveAspect = true;
                // Stars, lock and marker take no presses, so a press on one of them still reaches
                // the card's button.
                image.raycastTarget = false;
                c.stars.emplace_back(&image);
            }
            engine::GameObject& lock =
                ui.Element("Lock", card.transform(), {0.5f, 0.5f}, {0, -m.card.y * 0.22f}, {m.lock, m.lock});
            ui.Image(lock, "lock").raycastTarget = false;
            c.lock = &lock;
            engine::GameObject& marker =
                ui.Element("Here", card.transform(), {0.5f, 1.0f}, {0, -8}, {m.card.x * 0.62f, 66});
            ui.Image(marker, "pill", Marker).raycastTarget = false;
            engine::GameObject& markerText =
                ui.Element("Text", marker.transform(), {0.5f, 0.5f}, {0, 2}, {m.card.x * 0.62f, 66});
            ui.Text(markerText, "PLAY", 40, engine::Color::White()).SetOutline(0.3f, {0, 0, 0, 0.25f});
            c.marker = &marker;
            // Cards are added in level order, so cards[i] is the one numbered i + 1.
            map.cards.push_back(c);
        }
    };
    panel.starFull = ui.Sprite("star_full");
    // Laid after the view, so it draws over the cards even though they come later: they go inside
    // the view, not beside the header.
    panel.closeBtn = &LaySheetHeader(ui, sheet.transform(), layout, "LEVELS");
    return panel;
}

}  // namespace quillory
