#pragma once
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleEffect.h"
#include "framework/manager/MonoSingleton.h"
#include "ui/UIPanel.h"

namespace Quillory::Manager {

// The scene's panel manager: wakes its panels once, in list order, when it is created; finds a panel by
// type; plays the light haptic tick of the panels' buttons. Also holds the sale's celebration effect and
// buyer figures (the sale picks and animates the buyers).
class UIManager final : public QUARN::Manager::MonoSingleton<UIManager> {
public:
    std::vector<engine::Handle<Quillory::UI::UIPanel>> uiPanels;  // authored, in wake order
    engine::Handle<engine::ParticleEffect> uiFX;                  // authored
    std::vector<engine::Handle<engine::Transform>> people;        // authored: the buyer figures
    engine::Handle<engine::Animator> buyer;  // the figure chosen last; empty before the first offer

    UIManager() = default;
    // The authored panel list arrives with the component, before its creation hook wakes the panels.
    explicit UIManager(std::vector<engine::Handle<Quillory::UI::UIPanel>> panels)
        : uiPanels(std::move(panels)) {}

    // The first panel of the list that is a T or derives from T, or null.
    template <class T>
    [[nodiscard]] T* GetPanel() const {
        for (const auto& panel : uiPanels)
            if (auto* found = dynamic_cast<T*>(panel.Get())) return found;
        return nullptr;
    }

    // The light haptic tick of a button press (nothing while the vibration switch is off).
    void Trigger();

    // A figure drawn uniformly from `people`; its animator becomes `buyer`. Throws when there is none.
    engine::Transform& GetRandomBuyer();
    // The chosen buyer celebrates ("buy" on) and steps 0.2 down and 0.4 back.
    void Buyerbuy();
    // ... and steps back up ("buy" off). Does nothing while no buyer has been chosen.
    void BuyerReset();

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    // Registers as the instance, then wakes the panels. A second manager is destroyed by the base and
    // wakes nothing: its panels would otherwise subscribe twice and hear every message twice.
    void OnCreate() override;

private:
    // The step down and the step back up come in pairs, so a figure never drifts.
    bool buying = false;
};

}  // namespace Quillory::Manager
