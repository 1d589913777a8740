#pragma once
#include <utility>
#include <vector>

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

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    // Registers as the instance, then wakes the panels. A second manager is destroyed by the base and
    // wakes nothing: its panels would otherwise subscribe twice and hear every message twice.
    void OnCreate() override;
};

}  // namespace Quillory::Manager
