// The play panel's part in the sale: the level transition with the coins and the wallet's count-up.
#include "ui/PlayPanel.h"
#include "ui/PlayPanelTransition.h"

namespace Quillory::UI {

void PlayPanel::StartTransition(int get) {
    TransitionParts parts;
    parts.transitionImg = transitionImg;
    parts.moneyTxt = moneyTxt;
    if (engine::RectTransform* wallet = moneyImg.Get()) parts.moneyImg = &wallet->transform();
    parts.coinTweenPanel = coinTweenPanel;
    transition = parts;
    StartRoutine(Transition(*this, transition, money, get));
}

}  // namespace Quillory::UI
