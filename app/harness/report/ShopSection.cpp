/*
 * Adds the sections on stars, purchases and the two menus. Each callback asks the game when the
 * report is built, making a new ShopWallet where it needs one, so nothing goes stale between
 * builds. The catalogue is captured by reference and must outlive the report's last Build.
 */
#include "app/harness/report/ShopSection.h"

#include "play/BestStars.h"
#include "play/GameManager.h"
#include "ui/LevelMapPanel.h"
#include "ui/ShopPanel.h"
#include "ui/ShopWallet.h"
#include "ui/UIManager.h"

namespace quillory {

void AddShopSections(StateReport& report, engine::Context& /*ctx*/, const ShopCatalogue& catalogue) {
    report.Add("stars", [] {
        return nlohmann::ordered_json(
            Quillory::Manager::BestStars::Load(Quillory::Manager::GameManager::Instance().OrderCount()));
    });
    report.Add("owned",
               [&catalogue] { return nlohmann::ordered_json(Quillory::UI::ShopWallet(catalogue).Owned()); });
    report.Add("chosen", [&catalogue] {
        const Quillory::UI::ShopWallet wallet(catalogue);
        return nlohmann::ordered_json{{"desk", wallet.ChosenDesk().id}, {"pen", wallet.ChosenPen().id}};
    });
    // A panel that does not exist is reported as closed, the same as one that is there but shut.
    report.Add("menus", [] {
        const auto& ui = Quillory::Manager::UIManager::Instance();
        const auto* map = ui.GetPanel<Quillory::UI::LevelMapPanel>();
        const auto* shop = ui.GetPanel<Quillory::UI::ShopPanel>();
        return nlohmann::ordered_json{{"mapOpen", map && map->IsOpen()},
                                      {"shopOpen", shop && shop->IsOpen()}};
    });
}

}  // namespace quillory
