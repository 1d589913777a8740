#include "ui/UIManager.h"

#include "engine/haptics/Haptics.h"

namespace Quillory::Manager {

void UIManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (&Instance() != this) return;
    // By index: a panel's Wake may not add panels, but it must not break the walk if it did.
    for (std::size_t i = 0; i < uiPanels.size(); ++i)
        if (auto* panel = uiPanels[i].Get()) panel->Wake();
}

void UIManager::Trigger() {
    engine::Haptics::Get().Play(engine::HapticType::LightImpact);
}

void UIManager::VisitReferences(engine::ReferenceVisitor& v) {
    for (auto& panel : uiPanels) v.Visit(panel);
    v.Visit(uiFX);
    for (auto& figure : people) v.Visit(figure);
    v.Visit(buyer);
}

}  // namespace Quillory::Manager
