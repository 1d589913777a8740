/*
 * Decides one shop tap per frame from the saved wallet and what the panel shows, keeping no plan
 * between frames. Step asks Wanted anew each time, so a purchase, a tab change or a closed panel
 * leads to the next tap by itself. What it does remember is the item last pressed, for the report,
 * and the wait of each button.
 */
#include "app/harness/AutoplayShop.h"

#include "ui/PlayPanel.h"
#include "ui/ShopPanel.h"
#include "ui/ShopWallet.h"
#include "ui/UIManager.h"

namespace quillory {

std::optional<std::string> AutoplayShop::Wanted() const {
    const Quillory::UI::ShopWallet wallet(catalogue);
    const int money = Quillory::UI::PlayPanel::SavedWallet();
    std::optional<std::string> best;
    int bestPrice = 0;
    const auto consider = [&](const std::string& id, int price) {
        // On equal prices the earlier item stays. With 90 in the wallet, a desk at 80 beats a pen
        // at 80, and a desk at 100 is passed over.
        if (price > money || wallet.Owns(id) || (best && price >= bestPrice)) return;
        best = id;
        bestPrice = price;
    };
    for (const DeskTheme& d : catalogue.desks) consider(d.id, d.price);
    for (const PenStyle& p : catalogue.pens) consider(p.id, p.price);
    return best;
}

std::optional<glm::vec2> AutoplayShop::Step(float dt, bool& busy) {
    auto* panel = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::ShopPanel>();
    busy = false;
    if (!panel) return std::nullopt;
    const Quillory::UI::ShopWallet wallet(catalogue);
    // The press alone proves nothing; the line is printed when the stored ownership shows the
    // item.
    if (!pressed.empty() && wallet.Owns(pressed)) {
        std::fprintf(out, "shop bought %s for %d wallet %d\n", pressed.c_str(), wallet.Price(pressed),
                     Quillory::UI::PlayPanel::SavedWallet());
        std::fflush(out);
        pressed.clear();
    }
    const std::optional<std::string> want = Wanted();
    if (!panel->IsOpen()) {
        if (!want) return std::nullopt;  // nothing to buy: done with the shop for this level
        busy = true;
        engine::Button* b = panel->openBtn.Get();
        return open.Ready(b ? &b->gameObject() : nullptr, dt, b && b->interactable);
    }
    // An open shop keeps autoplay busy even with nothing left to buy, until its close button has
    // worked.
    busy = true;
    if (!want) {
        engine::Button* b = panel->closeBtn.Get();
        return close.Ready(b ? &b->gameObject() : nullptr, dt, b && b->interactable);
    }
    const bool desk = catalogue.FindDesk(*want) != nullptr;
    const auto needed = desk ? Quillory::UI::ShopPanel::Tab::Desks : Quillory::UI::ShopPanel::Tab::Pens;
    // The item's tab must be showing before its price is pressed, so a tab tap uses this frame and
    // the price waits for a later one.
    if (panel->ShownTab() != needed) {
        engine::Button* b = desk ? panel->desksTab.Get() : panel->pensTab.Get();
        return tab.Ready(b ? &b->gameObject() : nullptr, dt, b && b->interactable);
    }
    engine::Button* b = panel->ActionFor(*want);
    auto tap = buy.Ready(b ? &b->gameObject() : nullptr, dt, b && b->interactable);
    // Until ownership shows, the same item stays wanted, and its button is pressed again after
    // another full wait.
    if (tap) pressed = *want;
    return tap;
}

}  // namespace quillory
