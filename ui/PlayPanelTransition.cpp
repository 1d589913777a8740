/*
 * Pays a sale into the wallet and then changes the scene behind the cover. The sign of `get` picks
 * the path: above 0 it saves, flies the coins and counts up first; at 0 or below it goes straight
 * to the cover, and a negative value tells the scene flow `tosell`.
 */
#include "ui/PlayPanelTransition.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/tools/Extend.h"
#include "framework/tools/SaveExtend.h"
#include "framework/tools/WalletMath.h"
#include "scene/SceneManager.h"
#include "ui/PlayPanel.h"

namespace Quillory::UI {
namespace {

using QUARN::Util::Tools::SaveExtend;
namespace tw = engine::tween;

}  // namespace

// The step never exceeds what is left, so the count lands exactly on `total`. From 0 to 125 it
// takes 2 steps of 20, 8 of 10 and 5 of 1. The difference is taken in 64 bits so that it cannot
// overflow.
std::int32_t CountUpStep(std::int32_t money, std::int32_t total) {
    const std::int64_t d = static_cast<std::int64_t>(total) - money;
    if (d <= 0) return money;
    return money + (d >= 100 ? 20 : d >= 10 ? 10 : 1);
}

// `parts` and `money` are references used across waits, so they must outlive the routine;
// PlayPanel passes its own members.
engine::Routine Transition(engine::Component& panel, TransitionParts& parts, std::int32_t& money,
                           std::int32_t get) {
    if (get > 0) {
        const std::int32_t total = QUARN::Util::Tools::AddToWallet(money, get);
        // Saved before the count-up, so leaving in the middle of it loses no money.
        SaveExtend::Save<int>(total, PlayPanel::DrawMoney);
        if (CoinTweenPanel* coins = parts.coinTweenPanel.Get())
            if (engine::Transform* wallet = parts.moneyImg.Get())
                coins->ShowCoins(panel.transform().Position(), *wallet, get, 1, nullptr, 1.0f);
        while (money < total) {
            money = CountUpStep(money, total);
            if (engine::Text* t = parts.moneyTxt.Get())
                t->text = QUARN::Util::Tools::Extend::ShortNumStr(std::to_string(money));
            co_await engine::NextFrame{};
        }
        co_await engine::WaitSeconds{2.0f};
    }
    engine::Image* cover = parts.transitionImg.Get();
    if (!cover) co_return;
    const engine::Handle<engine::Component> owner(&panel);
    const engine::Handle<engine::Image> coverHandle(cover);
    const bool tosell = get < 0;
    tw::FillAmountTo(*cover, 1.0f, 1.0f).OnComplete([owner, coverHandle, tosell] {
        engine::Component* p = owner.Get();
        if (!p) return;
        p->StartRoutine(Manager::SceneManager::Instance().SceneTransition(tosell, [coverHandle] {
            if (engine::Image* img = coverHandle.Get()) tw::FillAmountTo(*img, 0.0f, 1.0f);
        }));
    });
}

}  // namespace Quillory::UI
