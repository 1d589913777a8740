/*
 * Follows one sale from two sides: a message callback notes the accepted price, and Step, called
 * each frame, looks at the sell panel and answers with a tap position. Step runs Report first,
 * which holds the noted price back until the shown wallet agrees with the saved one. The two sides
 * share pendingPrice, where -1 means that nothing is waiting to be printed.
 */
#include "app/harness/AutoplaySale.h"

#include <utility>

#include "anim/CoinTweenPanel.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "ui/PlayPanel.h"
#include "ui/SellPanel.h"
#include "ui/UIManager.h"

namespace quillory {

AutoplaySale::AutoplaySale(engine::Context& context, std::FILE* out_, std::function<void()> onSold_)
    : ctx(context), out(out_), onSold(std::move(onSold_)) {
    priced = QUARN::Message::Listen<GameMessage::Transition>([this](int price) {
        // Negative prices are dropped because a negative pendingPrice stands for no sale.
        if (price < 0) return;
        pendingPrice = price;
        // Taken now, so that the later report names the level at which the price was heard.
        pendingLevel = Quillory::Manager::LevelManager::Instance().Level();
    });
}

bool AutoplaySale::SaleInScene() {
    return Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::SellPanel>() != nullptr;
}

void AutoplaySale::Report() {
    if (pendingPrice < 0) return;
    auto& ui = Quillory::Manager::UIManager::Instance();
    const auto* wallet = ui.GetPanel<Quillory::UI::PlayPanel>();
    const int stored = QUARN::Util::Tools::SaveExtend::Exist(Quillory::UI::PlayPanel::DrawMoney)
                           ? QUARN::Util::Tools::SaveExtend::Get<int>(Quillory::UI::PlayPanel::DrawMoney, 1)
                           : 0;
    // Without a play panel there is no count or coin to wait for, and the stored amount is printed
    // at once.
    if (wallet) {
        if (wallet->money != stored) return;  // still counting up
        if (const CoinTweenPanel* coins = wallet->coinTweenPanel.Get())
            for (const auto& coin : coins->Coins())
                if (coin && coin->gameObject().ActiveSelf()) return;  // still in the air
    }
    std::fprintf(out, "level %d price %d wallet %d\n", pendingLevel, pendingPrice, stored);
    std::fflush(out);
    // Cleared before the callback, so one price is reported once.
    pendingPrice = -1;
    if (onSold) onSold();
}

std::optional<glm::vec2> AutoplaySale::Step(float dt) {
    // Comes before the panel check, so a price still gets its report after the sell panel has
    // gone.
    Report();
    auto* panel = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::SellPanel>();
    if (!panel || !panel->gameObject().ActiveInHierarchy()) return std::nullopt;
    engine::Button* sellButton = panel->sellInAuction.Get();
    // While the sell button is not ready, the code goes on to the offer buttons within the same
    // frame.
    if (auto tap = sell.Ready(sellButton ? &sellButton->gameObject() : nullptr, dt,
                              sellButton && sellButton->interactable))
        return tap;

    engine::Button* yes = panel->accept.Get();
    engine::Button* no = panel->decline.Get();
    const bool last = panel->auctionIndex >= panel->auctionTime;
    // With acceptAt at 150, offers of 90 and 120 are declined and 160 is taken; if the offer of
    // 120 is the last, it is taken instead.
    const bool take = panel->curMoney >= acceptAt || last;
    if (take) {
        // The button not chosen loses its wait, so a change of choice starts a full wait again.
        decline.Reset();
        return accept.Ready(yes ? &yes->gameObject() : nullptr, dt, panel->Answerable(yes));
    }
    accept.Reset();
    return decline.Ready(no ? &no->gameObject() : nullptr, dt, panel->Answerable(no));
}

}  // namespace quillory
