#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "ui/ChoosePanel.h"

namespace quillory {

// Carries the level on after the drawing until the panels and the sale take over:
// - the finish panel's next button: a moment after the score, the item bag opens;
// - the play panel's paste button (shown on PasteUIBtn) and its tearing step (a held press tears the
//   film while the sheet lies on the paste point);
// - the sale: once the film is off and the item effect has played, the torn item goes back to the desk
//   as an unsold one (SceneTransition with tosell false), which completes the level.
class AfterDrawStandIn final : public engine::ComponentOf<AfterDrawStandIn> {
public:
    float showSeconds = 3.0f;  // the score stays this long before the bag opens
    float saleSeconds = 2.5f;  // the torn item is shown this long before it goes
    engine::Handle<Quillory::UI::ChoosePanel> bag;
    engine::Handle<engine::GameObject> pasteButton;

    void VisitReferences(engine::ReferenceVisitor& v) override {
        v.Visit(bag);
        v.Visit(pasteButton);
    }

    // Builds the paste button under `canvas` and the stand-in that drives it and the bag.
    static AfterDrawStandIn& Create(engine::GameObject& canvas, Quillory::UI::ChoosePanel& bag);

protected:
    void OnCreate() override;
    // Every frame: tears the film a little further while the press is held and the sheet can be torn.
    void OnUpdate(float dt) override;

private:
    engine::Routine OpenBagLater();
    engine::Routine SellLater();
    void ShowPaste(bool show);
};

}  // namespace quillory
