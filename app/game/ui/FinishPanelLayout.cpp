#include "app/game/data/LayoutParts.h"
#include "app/game/ui/PanelLayouts.h"
#include "ui/StarGlow.h"

namespace quillory {

Quillory::UI::FinishPanel& LayFinishPanel(engine::UiBuilder& ui, engine::Transform& canvas,
                                          const UiLayout& layout) {
    engine::GameObject& root = ui.Build(layout.root, canvas);
    const LayoutParts parts(root, layout.file);
    auto& panel = root.AddComponent<Quillory::UI::FinishPanel>();
    // Three stars, each with the glow behind it.
    for (engine::GameObject* glow : parts.Named("Card", "StarFX", 3)) {
        glow->AddComponent<Quillory::UI::StarGlow>();
        panel.starsFXs.emplace_back(glow);
    }
    for (engine::GameObject* star : parts.Named("Card", "Star", 3))
        panel.stars.emplace_back(star->GetComponent<engine::RectTransform>());
    panel.draw = &parts.Get<engine::Image>("Card/Drawn/Picture", "image");
    panel.origin = &parts.Get<engine::Image>("Card/Goal/Picture", "image");
    panel.progressTxt = &parts.Get<engine::Text>("Card/Accuracy", "text");
    panel.progressImg = &parts.Get<engine::Image>("Card/Bar/Fill", "image");
    // Each block's next button is its child 1; a failed drawing's is RETRY, with SKIP beside it.
    panel.fail = &parts.Object("Card/Fail");
    panel.complete = &parts.Object("Card/Complete");
    root.SetActive(false);
    return panel;
}

}  // namespace quillory
