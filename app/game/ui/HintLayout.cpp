/*
 * Builds the first-level hint from its layout under the canvas and binds the two rectangles, Tap
 * and Hand, that the hint component works with; a layout without either one throws.
 */
#include "app/game/data/LayoutParts.h"
#include "app/game/ui/PanelLayouts.h"

namespace quillory {

Quillory::UI::FirstLevelHint& LayFirstLevelHint(engine::UiBuilder& ui, engine::Transform& canvas,
                                                const UiLayout& layout) {
    engine::GameObject& root = ui.Build(layout.root, canvas);
    const LayoutParts parts(root, layout.file);
    auto& hint = root.AddComponent<Quillory::UI::FirstLevelHint>();
    hint.tap = &parts.Get<engine::RectTransform>("Tap", "rectangle");
    hint.hand = &parts.Get<engine::RectTransform>("Hand", "rectangle");
    return hint;
}

}  // namespace quillory
