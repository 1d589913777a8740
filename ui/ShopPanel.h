#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/ShopCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// The shop: a button on the desk opens a sheet with two tabs, desk themes and pen styles, each item a card
// with its preview, its name and one button: its price while not owned (pressable once the wallet holds
// enough), USE once owned, IN USE for the chosen one. Buying takes the coins, records the item and chooses
// it in one save, and the wallet shows the new total at once. The button shows only while the desk is idle.
class ShopPanel final : public engine::ComponentOf<ShopPanel, UIPanel> {
public:
    enum class Tab { Desks, Pens };
    struct Card {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> preview;
        engine::Handle<engine::Text> name;
        engine::Handle<engine::Button> action;
        engine::Handle<engine::Text> actionText;
        engine::Handle<engine::GameObject> coin;  // beside a price
        float labelShift = 0;                     // the label's offset beside the coin
    };

    engine::Handle<engine::Button> openBtn;    // authored, on the desk
    engine::Handle<engine::GameObject> sheet;  // authored: the shop itself, shown while open
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> desksTab, pensTab;
    engine::Handle<engine::Text> walletText;  // authored: the coins to spend, in the header
    std::vector<Card> cards;                  // authored: as many as the longer list
    engine::Color tabOn, tabOff;
    const ShopCatalogue* catalogue = nullptr;                  // authored; outlives the panel
    std::vector<engine::SpritePtr> deskPreviews, penPreviews;  // one per item
    // Fills the previews, once, when the shop first opens: start-up does not wait for pictures it may
    // never show. Set by the assembly.
    std::function<void(ShopPanel&)> makePreviews;
    // Put a chosen item on the desk; set by the assembly.
    std::function<void(const DeskTheme&)> showDesk;
    std::function<void(const PenStyle&)> showPen;

    void Wake() override;
    void VisitReferences(engine::ReferenceVisitor& v) override;

    [[nodiscard]] bool IsOpen() const { return sheet && sheet->ActiveSelf(); }
    [[nodiscard]] Tab ShownTab() const { return tab; }
    void Open();
    void Close();
    void ShowTab(Tab which);
    // The card button of item `id` while its tab shows, or null.
    [[nodiscard]] engine::Button* ActionFor(const std::string& id) const;
    // The item's action: buys it, or chooses it once owned.
    void Act(const std::string& id);

protected:
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    void Refresh();
    [[nodiscard]] std::vector<std::string> ShownIds() const;

    Tab tab = Tab::Desks;
    int backKeyId = 0;
};

}  // namespace Quillory::UI
