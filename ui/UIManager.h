#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/effects/ParticleEffect.h"
#include "framework/manager/MonoSingleton.h"
#include "ui/UIPanel.h"

namespace Quillory::Manager {

// The panel manager: wakes the authored panels in order, and holds the sell scene's buyer figures.
class UIManager final : public QUARN::Manager::MonoSingleton<UIManager> {
public:
    std::vector<engine::Handle<UI::UIPanel>> uiPanels;
    std::vector<engine::Handle<engine::Transform>> people;  // the buyer figures, each with an Animator
    engine::Handle<engine::Animator> buyer;       // the figure chosen last; empty before the first offer
    engine::Handle<engine::ParticleEffect> uiFX;  // the celebration when a sale is struck

    // Wakes every panel of `uiPanels`, in order. The scene assembly calls it once the list is authored.
    void WakePanels();

    template <class T>
    [[nodiscard]] T* GetPanel() const {
        for (const auto& p : uiPanels)
            if (auto* t = dynamic_cast<T*>(p.Get())) return t;
        return nullptr;
    }

    // A figure drawn uniformly from `people`; its animator becomes `buyer`.
    engine::Transform& GetRandomBuyer();
    // The chosen buyer celebrates ("buy" on) and steps 0.2 down and 0.4 back.
    void Buyerbuy();
    // ... and steps back up ("buy" off). Does nothing while no buyer has been chosen.
    void BuyerReset();
    // The light haptic tick of a button press.
    static void Trigger();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // The step down and the step back up come in pairs, so a figure never drifts.
    bool buying = false;
};

}  // namespace Quillory::Manager
