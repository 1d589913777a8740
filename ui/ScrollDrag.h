#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"

namespace Quillory::UI {

// Scrolls `content` up and down inside `viewport` (on the same object): dragged by a press that starts in
// the viewport, or by the mouse wheel over it. The content's top starts at the viewport's top and its
// bottom never rises above the viewport's bottom. Children of the content wholly outside the viewport are
// hidden, so nothing scrolled away draws or takes a press.
class ScrollDrag final : public engine::ComponentOf<ScrollDrag> {
public:
    // A press that moved this far (canvas units) is a drag, not a tap on what lies under it.
    static constexpr float TapSlop = 24.0f;
    static constexpr float WheelStep = 160.0f;  // canvas units a wheel notch scrolls

    engine::Handle<engine::RectTransform> content;  // anchored at the viewport's top centre, pivot at its top
    float contentHeight = 0;

    // How far the content is scrolled down from its top, 0..MaxOffset().
    [[nodiscard]] float Offset() const { return offset; }
    [[nodiscard]] float MaxOffset() const;
    void SetOffset(float value);
    // Scrolls a child spanning `top`..`bottom` (distances below the content's top) to the middle of the
    // viewport, as far as the content allows.
    void Centre(float top, float bottom);
    // Whether this frame's release ends a drag rather than a tap.
    [[nodiscard]] bool Dragged() const { return dragged; }

    void VisitReferences(engine::ReferenceVisitor& v) override { v.Visit(content); }

protected:
    void OnUpdate(float dt) override;

private:
    void Apply();
    [[nodiscard]] float ViewHeight() const;

    float offset = 0;
    bool holding = false;
    bool dragged = false;
    float grabY = 0, grabOffset = 0;
};

}  // namespace Quillory::UI
