/*
 * Turns presses and the wheel into one clamped offset. OnUpdate and Centre both go through
 * SetOffset, whose Apply moves the content and hides children out of view; a new contentHeight
 * therefore shows only at the next SetOffset.
 */
#include "ui/ScrollDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace Quillory::UI {

float ScrollDrag::ViewHeight() const {
    const auto* view = GetComponent<engine::RectTransform>();
    return view ? view->Size().y : 0.0f;
}

float ScrollDrag::MaxOffset() const {
    // Content shorter than the viewport gives 0, which also keeps the clamps' upper bound from
    // falling below their lower one.
    return std::max(0.0f, contentHeight - ViewHeight());
}

void ScrollDrag::SetOffset(float value) {
    offset = std::clamp(value, 0.0f, MaxOffset());
    Apply();
}

void ScrollDrag::Centre(float top, float bottom) {
    // For a child at 900..1100 in a view 800 high this gives 600, so the view spans 600..1400
    // around 1000.
    SetOffset((top + bottom - ViewHeight()) * 0.5f);
}

void ScrollDrag::OnUpdate(float /*dt*/) {
    const engine::Input& input = engine::Context::Current().input;
    auto* view = GetComponent<engine::RectTransform>();
    if (!view) return;
    if (input.pointerPressed && view->ContainsScreenPoint(input.pressPosition)) {
        holding = true;
        dragged = false;
        grabY = view->ScreenToLocalPoint(input.pressPosition).y;
        grabOffset = offset;
    }
    if (holding) {
        // Canvas units: the finger's travel in the viewport's own units, whatever the screen's scale.
        const float travel = view->ScreenToLocalPoint(input.pointerPosition).y - grabY;
        if (std::abs(travel) > TapSlop) dragged = true;
        if (dragged) SetOffset(grabOffset + travel);
        if (!input.pointerHeld) holding = false;
    } else if (!input.pointerReleased) {
        // The release frame leaves dragged set so that Dragged() can still tell a drag from a tap;
        // a later frame without a release clears it.
        dragged = false;
    }
    if (input.wheel != 0 && view->ContainsScreenPoint(input.pointerPosition))
        SetOffset(offset - input.wheel * WheelStep);
}

void ScrollDrag::Apply() {
    engine::RectTransform* rect = content.Get();
    if (!rect) return;
    offset = std::clamp(offset, 0.0f, MaxOffset());
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, offset});
    const float view = ViewHeight();
    for (engine::Transform* child : rect->transform().Children()) {
        auto* r = child->gameObject().GetComponent<engine::RectTransform>();
        if (!r) continue;
        // Children hang from the content's top: their centre's distance below it.
        const float below = -r->AnchoredPosition().y;
        const float half = r->sizeDelta.y * 0.5f;
        // A child spanning 400..600 shows at offset 599 and is hidden at 600, where only its edge
        // touches the view.
        const bool inView = below + half > offset && below - half < offset + view;
        if (child->gameObject().ActiveSelf() != inView) child->gameObject().SetActive(inView);
    }
}

}  // namespace Quillory::UI
