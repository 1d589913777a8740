/*
 * Builds the shop's element tree under a canvas and returns the panel component that holds
 * pointers into it. The root carries the desk button and the sheet, and the sheet carries the
 * tabs, the card grid, the header and the wallet. Sizes come from the layout, and the catalogue is
 * used here only for its item counts: names, previews and action labels start empty.
 */
#include <algorithm>
#include <string>

#include "app/game/ui/MenuPanels.h"

namespace quillory {
namespace {
const engine::Color Ink{0.18f, 0.12f, 0.26f, 1.0f};
const engine::Color WalletBack{0.2f, 0.14f, 0.3f, 0.78f};  // the desk wallet's pill
}  // namespace

Quillory::UI::ShopPanel& LayShop(engine::UiBuilder& ui, engine::Transform& canvas, const MenuLayout& layout,
                                 const ShopCatalogue& catalogue) {
    const MenuLayout::Shop& s = layout.shop;
    engine::GameObject& root = ui.Stretched("ShopPanel", canvas);
    auto& panel = root.AddComponent<Quillory::UI::ShopPanel>();
    // Only the address is kept, so the catalogue has to outlive the panel.
    panel.catalogue = &catalogue;
    panel.openBtn =
        &LayDeskButton(ui, root.transform(), layout, layout.buttons.shop, "button_shop", "ShopButton");
    engine::GameObject& sheet = LaySheet(ui, root.transform(), layout);
    panel.sheet = &sheet;

    // Anchored to the sheet's top edge, where down is negative: this is the middle of the tab
    // strip below the header.
    const float tabsY = -(layout.sheet.header + s.tabs * 0.5f);
    panel.desksTab = &ui.Button("DesksTab", sheet.transform(), {0.5f, 1.0f}, {-s.tab.x * 0.55f, tabsY}, s.tab,
                                "pill", "DESKS");
    panel.pensTab = &ui.Button("PensTab", sheet.transform(), {0.5f, 1.0f}, {s.tab.x * 0.55f, tabsY}, s.tab,
                               "pill", "PENS");
    panel.tabOn = s.tabOn;
    panel.tabOff = s.tabOff;

    // Both lists share one set of cards, so the longer one decides: 8 desks and 5 pens give 8
    // cards.
    const std::size_t count = std::max(catalogue.desks.size(), catalogue.pens.size());
    const float top = layout.sheet.header + s.tabs;
    for (std::size_t i = 0; i < count; ++i) {
        // Cards fill row by row, centred on the sheet. With 3 columns, card 4 gets column 1 and
        // row 1, so x is 0 and y is one and a half steps below the tabs.
        const int col = static_cast<int>(i) % s.columns, row = static_cast<int>(i) / s.columns;
        const glm::vec2 at{(static_cast<float>(col) - static_cast<float>(s.columns - 1) * 0.5f) * s.step.x,
                           -(top + (static_cast<float>(row) + 0.5f) * s.step.y)};
        engine::GameObject& card =
            ui.Element("Item" + std::to_string(i + 1), sheet.transform(), {0.5f, 1.0f}, at, s.card);
        ui.Image(card, "panel");
        Quillory::UI::ShopPanel::Card c;
        c.root = &card;
        engine::GameObject& preview =
            ui.Element("Preview", card.transform(), {0.5f, 0.5f}, {0, s.card.y * 0.21f}, s.preview);
        c.preview = &ui.Image(preview, "");
        c.preview->preserveAspect = true;
        c.preview->raycastTarget = false;
        engine::GameObject& name =
            ui.Element("Name", card.transform(), {0.5f, 0.5f}, {0, -s.card.y * 0.08f}, {s.card.x, s.name});
        c.name = &ui.Text(name, "", s.name, Ink);
        c.action = &ui.Button("Action", card.transform(), {0.5f, 0.5f}, {0, -s.card.y * 0.33f}, s.action,
                              "button_green", "", "coin");
        // Relies on the button having its label as first child and its coin icon as last.
        c.actionText = c.action->transform().Children().front()->gameObject().GetComponent<engine::Text>();
        c.coin = &c.action->transform().Children().back()->gameObject();
        c.labelShift = c.actionText->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
        panel.cards.push_back(c);
    }
    panel.closeBtn = &LaySheetHeader(ui, sheet.transform(), layout, "SHOP");
    // The coins to spend stay in sight while the sheet covers the desk's wallet.
    const glm::vec2 size = s.walletSize;
    const float coinSide = size.y;
    engine::GameObject& wallet = ui.Element("Wallet", sheet.transform(), {0.0f, 1.0f}, s.wallet, size);
    ui.Image(wallet, "pill", WalletBack);
    engine::GameObject& coin =
        ui.Element("Coin", wallet.transform(), {0.0f, 0.5f}, {coinSide * 0.5f, 0}, {coinSide, coinSide});
    ui.Image(coin, "coin").preserveAspect = true;
    // The amount fills the rest of the pill, right-aligned with a margin of a fifth of the coin.
    const float margin = coinSide * 0.2f, amountWidth = size.x - coinSide - 2 * margin;
    // A 300 by 80 pill has a margin of 16 and an amount width of 188. The centre then lies 110
    // left of the right edge, and the text starts 16 after the coin.
    engine::GameObject& amount = ui.Element("Amount", wallet.transform(), {1.0f, 0.5f},
                                            {-(margin + amountWidth * 0.5f), 0}, {amountWidth, size.y});
    panel.walletText =
        &ui.Text(amount, "0", size.y * 0.6f, engine::Color::White(), engine::TextAlignment::Right);
    return panel;
}

}  // namespace quillory
