/*
 * Draws the shop sheet and turns presses on it into purchases and choices. Wake binds the buttons;
 * a card press is resolved through ShownIds to an item id and goes to Act, which has a ShopWallet
 * change the save, passes the item to showDesk or showPen and ends in Refresh. Ownership, choice
 * and coins are not kept here, so Refresh reads them from the store again. Being open is simply
 * the sheet's active flag, which Open, Close and IsOpen share, and OnUpdate ties it to the desk
 * being idle.
 */
#include "ui/ShopPanel.h"

#include <utility>

#include "engine/ui/BackKey.h"
#include "framework/tools/Extend.h"
#include "ui/DeskIdle.h"
#include "ui/PlayPanel.h"
#include "ui/ShopWallet.h"
#include "ui/UIManager.h"

namespace Quillory::UI {

void ShopPanel::Wake() {
    // The callbacks hold a handle rather than `this`, so a press that arrives after the panel is
    // gone does nothing.
    const engine::Handle<ShopPanel> self(this);
    const auto bind = [&](engine::Button* b, std::function<void(ShopPanel&)> act) {
        if (b)
            b->onClick.AddListener([self, act] {
                if (!self) return;
                Manager::UIManager::Instance().Trigger();
                act(*self.Get());
            });
    };
    bind(openBtn.Get(), [](ShopPanel& p) { p.Open(); });
    bind(closeBtn.Get(), [](ShopPanel& p) { p.Close(); });
    bind(desksTab.Get(), [](ShopPanel& p) { p.ShowTab(Tab::Desks); });
    bind(pensTab.Get(), [](ShopPanel& p) { p.ShowTab(Tab::Pens); });
    // A card is bound by its position, and the id is looked up at the press: card 1 means the
    // second desk or the second pen, depending on the tab shown then. Changing tabs therefore
    // needs no rebinding.
    for (std::size_t i = 0; i < cards.size(); ++i)
        bind(cards[i].action.Get(), [i](ShopPanel& p) {
            const std::vector<std::string> ids = p.ShownIds();
            if (i < ids.size()) p.Act(ids[i]);
        });
    backKeyId = engine::BackKey::Get().Add([self] {
        if (!self || !self->IsOpen()) return false;
        self->Close();
        return true;
    });
    if (sheet) sheet->SetActive(false);
}

void ShopPanel::OnDestroy() {
    if (backKeyId) engine::BackKey::Get().Remove(backKeyId);
}

// Keeps the catalogue's order, so one index serves the ids, the cards, the previews and the
// catalogue's own list.
std::vector<std::string> ShopPanel::ShownIds() const {
    std::vector<std::string> ids;
    if (!catalogue) return ids;
    if (tab == Tab::Desks)
        for (const DeskTheme& d : catalogue->desks) ids.push_back(d.id);
    else
        for (const PenStyle& p : catalogue->pens) ids.push_back(p.id);
    return ids;
}

void ShopPanel::Open() {
    if (IsOpen() || !DeskIdle() || MenuSheetOpen() || !catalogue) return;
    // The member is emptied before the call, so the previews are made once; this comes before
    // Refresh, which takes its sprites from them.
    if (makePreviews) std::exchange(makePreviews, nullptr)(*this);
    if (sheet) sheet->SetActive(true);
    Refresh();
}

void ShopPanel::Close() {
    if (sheet) sheet->SetActive(false);
}

void ShopPanel::ShowTab(Tab which) {
    tab = which;
    Refresh();
}

engine::Button* ShopPanel::ActionFor(const std::string& id) const {
    if (!IsOpen()) return nullptr;
    const std::vector<std::string> ids = ShownIds();
    for (std::size_t i = 0; i < ids.size() && i < cards.size(); ++i)
        if (ids[i] == id) return cards[i].action.Get();
    return nullptr;
}

void ShopPanel::Act(const std::string& id) {
    if (!catalogue) return;
    ShopWallet wallet(*catalogue);
    if (!wallet.Owns(id)) {
        // Any refusal leaves the desk and the cards as they were. After a Yes, Choose is not
        // needed, since the purchase has already saved the item as chosen.
        if (wallet.Buy(id) != ShopWallet::Bought::Yes) return;
        // The new total at once: the coins went the moment the purchase was saved.
        if (auto* play = Manager::UIManager::Instance().GetPanel<PlayPanel>()) {
            play->money = PlayPanel::SavedWallet();
            play->ShowMoney();
        }
    } else if (!wallet.Choose(id)) {
        return;
    }
    // The id alone does not tell desk from pen, so both lists are asked and the one that knows it
    // answers.
    if (const DeskTheme* d = catalogue->FindDesk(id); d && showDesk) showDesk(*d);
    if (const PenStyle* p = catalogue->FindPen(id); p && showPen) showPen(*p);
    Refresh();
}

void ShopPanel::Refresh() {
    if (!catalogue) return;
    const ShopWallet wallet(*catalogue);
    const std::vector<std::string> ids = ShownIds();
    const auto& previews = tab == Tab::Desks ? deskPreviews : penPreviews;
    const std::string chosen = tab == Tab::Desks ? wallet.ChosenDesk().id : wallet.ChosenPen().id;
    const int money = PlayPanel::SavedWallet();
    // In full beside prices in full: 1K would not tell whether 1050 can be paid.
    if (engine::Text* t = walletText.Get()) t->text = std::to_string(money);
    // Cards beyond the shown list are hidden: with 6 cards and 4 pens, the last two go away on the
    // pens tab.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Card& card = cards[i];
        const bool shown = i < ids.size();
        if (engine::GameObject* root = card.root.Get()) root->SetActive(shown);
        if (!shown) continue;
        const std::string& id = ids[i];
        if (engine::Image* img = card.preview.Get())
            img->sprite = i < previews.size() ? previews[i] : nullptr;
        if (engine::Text* t = card.name.Get())
            t->text = tab == Tab::Desks ? catalogue->desks[i].name : catalogue->pens[i].name;
        const bool owned = wallet.Owns(id);
        const int price = wallet.Price(id);
        if (engine::Text* t = card.actionText.Get()) {
            t->text = !owned ? std::to_string(price) : id == chosen ? "IN USE" : "USE";
            // The label moves sideways only to make room for the coin; an owned item has no coin,
            // so its label returns to x = 0.
            if (auto* rect = t->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({owned ? 0.0f : card.labelShift, rect->AnchoredPosition().y});
        }
        if (engine::GameObject* coin = card.coin.Get()) coin->SetActive(!owned);
        // With 300 coins, an unowned item at 300 can be pressed and one at 301 cannot. The chosen
        // item's button is off, as there is nothing left to do with it.
        if (engine::Button* b = card.action.Get()) b->interactable = owned ? id != chosen : price <= money;
    }
    if (engine::Image* img = desksTab ? desksTab->GetComponent<engine::Image>() : nullptr)
        img->color = tab == Tab::Desks ? tabOn : tabOff;
    if (engine::Image* img = pensTab ? pensTab->GetComponent<engine::Image>() : nullptr)
        img->color = tab == Tab::Pens ? tabOn : tabOff;
}

void ShopPanel::OnUpdate(float /*dt*/) {
    const bool idle = DeskIdle();
    const bool show = idle && !MenuSheetOpen();
    if (engine::Button* b = openBtn.Get())
        if (b->gameObject().ActiveSelf() != show) b->gameObject().SetActive(show);
    // An open menu sheet hides the shop's button but does not close the shop; only a desk that is
    // no longer idle does.
    if (!idle && IsOpen()) Close();
}

void ShopPanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(openBtn);
    v.Visit(sheet);
    v.Visit(closeBtn);
    v.Visit(desksTab);
    v.Visit(pensTab);
    v.Visit(walletText);
    for (Card& c : cards) {
        v.Visit(c.root);
        v.Visit(c.preview);
        v.Visit(c.name);
        v.Visit(c.action);
        v.Visit(c.actionText);
        v.Visit(c.coin);
    }
}

}  // namespace Quillory::UI
