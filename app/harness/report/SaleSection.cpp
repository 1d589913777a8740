/*
 * Reports where the auction stands and keeps a running list of sales. A listener on the Transition
 * message appends to Sales as each price arrives, while the "sale" section reads the rest from the
 * UI and scene managers when the report is built. Sales is a service of the context, so the
 * listener and the section can go on referring to the same list after AddSaleSection returns.
 */
#include "app/harness/report/SaleSection.h"

#include <vector>

#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "scene/SceneManager.h"
#include "ui/PlayPanel.h"
#include "ui/SellPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

using nlohmann::ordered_json;

struct Sales {
    ordered_json list = ordered_json::array();
};

// Unset buttons read false and unset texts null, so a panel without them can still be reported.
// The price is given both as the number and as the text on show, which lets a tester compare the
// two.
ordered_json AuctionOf(const Quillory::UI::SellPanel& panel) {
    const auto* buyer = Quillory::Manager::UIManager::Instance().buyer.Get();
    return {
        {"active", panel.gameObject().ActiveSelf()},
        {"sellButton", panel.sellInAuction && panel.sellInAuction->gameObject().ActiveInHierarchy()},
        {"offers", panel.auctionTime},
        {"offer", panel.auctionIndex},
        {"price", panel.curMoney},
        {"priceText", panel.priceTxt ? ordered_json(panel.priceTxt->text) : ordered_json(nullptr)},
        {"offersText", panel.auctionTimeUI ? ordered_json(panel.auctionTimeUI->text) : ordered_json(nullptr)},
        {"buyer", buyer ? ordered_json(buyer->gameObject().name) : ordered_json(nullptr)},
        {"acceptTakesPress", panel.Answerable(panel.accept.Get())},
        {"declineTakesPress", panel.Answerable(panel.decline.Get())}};
}

}  // namespace

void AddSaleSection(StateReport& report, engine::Context& ctx) {
    Sales& sales = ctx.Service<Sales>();
    // Recorded when the price goes to the wallet: the store holds the new total from that moment.
    QUARN::Message::Listen<GameMessage::Transition>(ctx, [&sales](int price) {
        // Only a price below zero is ignored; a price of 0 is recorded as a sale.
        if (price < 0) return;
        sales.list.push_back(
            {{"level", Quillory::Manager::LevelManager::Instance().Level()},
             {"price", price},
             {"wallet", QUARN::Util::Tools::SaveExtend::Get<int>(Quillory::UI::PlayPanel::DrawMoney, 1)}});
    });
    report.Add("sale", [&sales] {
        auto& ui = Quillory::Manager::UIManager::Instance();
        const auto* panel = ui.GetPanel<Quillory::UI::SellPanel>();
        const auto* play = ui.GetPanel<Quillory::UI::PlayPanel>();
        int flying = 0;
        // Counts the coins whose own object is active, each bool adding 0 or 1; without a play
        // panel or its coin panel the count stays 0.
        if (play && play->coinTweenPanel)
            for (const auto& coin : play->coinTweenPanel->Coins())
                flying += coin && coin->gameObject().ActiveSelf();
        const auto* sellScene = Quillory::Manager::SceneManager::Instance().sellScene.Get();
        return ordered_json{{"sellScene", sellScene && sellScene->ActiveSelf()},
                            {"auction", panel ? AuctionOf(*panel) : ordered_json(nullptr)},
                            {"coinsInFlight", flying},
                            {"sales", sales.list}};
    });
}

}  // namespace quillory
