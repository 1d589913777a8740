#include "ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"

namespace Quillory::Manager {

void UIManager::WakePanels() {
    for (const auto& panel : uiPanels)
        if (UI::UIPanel* p = panel.Get()) p->Wake();
}

void UIManager::Trigger() {
    engine::Haptics::Get().Play(engine::HapticType::LightImpact);
}

void UIManager::VisitReferences(engine::ReferenceVisitor& v) {
    for (auto& p : uiPanels) v.Visit(p);
    for (auto& p : people) v.Visit(p);
    v.Visit(buyer);
    v.Visit(uiFX);
}

}  // namespace Quillory::Manager
