#include "ui/SalePayment.h"

#include "framework/tools/SaveExtend.h"
#include "framework/tools/WalletMath.h"
#include "play/LevelManager.h"
#include "ui/PlayPanel.h"

namespace Quillory::UI {

void PaySale(int price) {
    engine::PreferenceValues sale{
        {Manager::LevelManager::LevelSaveName, Manager::LevelManager::Instance().NextLevel()}};
    // As the play panel's transition stores it: nothing for a sale that brought nothing.
    if (price > 0)
        sale.emplace(PlayPanel::DrawMoney, QUARN::Util::Tools::AddToWallet(PlayPanel::SavedWallet(), price));
    QUARN::Util::Tools::SaveExtend::SaveTogether(sale);
}

}  // namespace Quillory::UI
