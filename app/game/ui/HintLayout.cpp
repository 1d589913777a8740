#include "app/game/ui/PanelLayouts.h"

namespace quillory {

Quillory::UI::FirstLevelHint& LayFirstLevelHint(UiBuilder& ui, engine::Transform& canvas) {
    // No image of its own over the desk: presses go through to the pens.
    engine::GameObject& root = ui.Stretched("FirstLevelHint", canvas);
    auto& hint = root.AddComponent<Quillory::UI::FirstLevelHint>();

    engine::GameObject& tap = ui.Element("Tap", root.transform(), {0.5f, 0.5f}, {0, 0}, {170, 170});
    engine::Image& ring = ui.Image(tap, "icon_tap", {0.18f, 0.12f, 0.26f, 0.85f});
    ring.raycastTarget = false;
    tap.SetActive(false);
    hint.tap = tap.GetComponent<engine::RectTransform>();

    engine::GameObject& hand = ui.Element("Hand", root.transform(), {0.5f, 0.5f}, {0, 0}, {200, 260});
    auto* rect = hand.GetComponent<engine::RectTransform>();
    rect->pivot = {0.39f, 0.95f};  // the fingertip
    engine::Image& glove = ui.Image(hand, "hand");
    glove.raycastTarget = false;
    glove.preserveAspect = true;
    hand.SetActive(false);
    hint.hand = rect;
    return hint;
}

}  // namespace quillory
