/*
 * Gathers an accepted sale's next level number and, if it earned money, the new wallet total into
 * one set of values, saves them together and logs the result.
 */
#include "ui/SalePayment.h"

#include <string>

#include "framework/tools/Extend.h"
#include "framework/tools/SaveExtend.h"
#include "framework/tools/WalletMath.h"
#include "play/LevelManager.h"
#include "ui/PlayPanel.h"

namespace Quillory::UI {

void PaySale(int price) {
    const auto& levels = Manager::LevelManager::Instance();
    const int next = levels.NextLevel();
    engine::PreferenceValues sale{{Manager::LevelManager::LevelSaveName, next}};
    // As the play panel's transition stores it: nothing for a sale that brought nothing.
    const int wallet = price > 0 ? QUARN::Util::Tools::AddToWallet(PlayPanel::SavedWallet(), price)
                                 : PlayPanel::SavedWallet();
    // For a price of 0 the wallet key stays out of the set, so the save writes only the level
    // number and the log shows the stored total.
    if (price > 0) sale.emplace(PlayPanel::DrawMoney, wallet);
    QUARN::Util::Tools::SaveExtend::SaveTogether(sale);
    QUARN::Util::Tools::Extend::Log("Sale: level " + std::to_string(levels.Level()) + " sold for $" +
                                    std::to_string(price) + "; saved wallet " + std::to_string(wallet) +
                                    " and next level " + std::to_string(next));
}

}  // namespace Quillory::UI
