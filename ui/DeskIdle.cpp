/*
 * Answers two questions about the desk by reading the panels, the current paper and the pens,
 * changing nothing. DeskIdle gives up at the first sign of play and takes a missing play panel or
 * paper as not idle; MenuSheetOpen takes a missing panel as closed.
 */
#include "ui/DeskIdle.h"

#include "play/GameManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "ui/ChoosePanel.h"
#include "ui/FinishPanel.h"
#include "ui/LevelMapPanel.h"
#include "ui/PlayPanel.h"
#include "ui/ShopPanel.h"
#include "ui/UIManager.h"

namespace Quillory::UI {

namespace {
// A panel under a hidden parent doesn't count as showing, nor does a null one.
bool Showing(const UIPanel* panel) {
    return panel && panel->gameObject().ActiveInHierarchy();
}
}  // namespace

bool DeskIdle() {
    const auto& ui = Manager::UIManager::Instance();
    const auto* play = ui.GetPanel<PlayPanel>();
    if (!play || (play->transitionImg && play->transitionImg->fillAmount > 0)) return false;
    if (Showing(ui.GetPanel<FinishPanel>()) || Showing(ui.GetPanel<ChoosePanel>())) return false;
    const Mono::Paper* paper = Manager::SceneManager::Instance().CurPaper();
    if (!paper || paper->paperState != PaperState::Drawing) return false;
    const auto& game = Manager::GameManager::Instance();
    if (!game.PenColorMap().empty()) return false;  // a path is drawn or being drawn
    for (const auto& pen : game.CurPens()) {
        const Mono::Pen* p = pen.Get();
        // One pen that is gone or hidden is enough to say no; with no pens the loop passes.
        if (!p || !p->gameObject().ActiveInHierarchy()) return false;
        if (p->penState != PenState::Perpare && p->penState != PenState::Ready) return false;
    }
    return true;
}

}  // namespace Quillory::UI

namespace Quillory::UI {

bool MenuSheetOpen() {
    const auto& ui = Manager::UIManager::Instance();
    const auto* map = ui.GetPanel<LevelMapPanel>();
    const auto* shop = ui.GetPanel<ShopPanel>();
    return (map && map->IsOpen()) || (shop && shop->IsOpen());
}

}  // namespace Quillory::UI
