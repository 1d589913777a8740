#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Scene;

// The user interface: a Canvas on a root object, UI elements on objects below it. Each element has a
// RectTransform beside its Transform; images and texts draw into those rectangles after every 3D camera,
// in hierarchy order (a parent before its children, siblings in order), canvases by sortingOrder.
//
// Units: the canvas is laid out in canvas units, screen pixels divided by the canvas scale factor, so a
// layout authored for the reference resolution fills any screen. The canvas places its own Transform at the
// screen centre with that scale, so the world position of a UI element is its point on the screen in pixels
// (origin bottom left): world, screen and canvas coordinates convert through the transforms, and a tween
// of a UI element's local position, scale or rotation moves what is drawn.

// An element's rectangle, laid out inside its parent's. The anchors are fractions of the parent's rectangle;
// with both anchors at one point the size is `sizeDelta`, with them apart the rectangle stretches with the
// parent by that much more. The pivot is the point of the rectangle (0..1 of its size) that sits at the
// transform's position and about which it scales and turns.
//
// The anchored position (the pivot's offset from the anchors' reference point) is kept, so an element
// anchored to an edge stays there when its parent's size changes; the transform's local position follows it
// at every layout. Moving the transform instead (a tween of the local position, say) is taken up as a new
// anchored position at the next layout, so either way of placing an element works.
class RectTransform final : public ComponentOf<RectTransform> {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    [[nodiscard]] glm::vec2 Size() const;
    // The rectangle in this element's own units, relative to its pivot.
    [[nodiscard]] UiRect Rect() const;
    // The RectTransform of the parent object, or null (then the anchors sit at the parent's origin).
    [[nodiscard]] RectTransform* ParentRect() const;

    // Screen pixels (origin bottom left) of the rectangle's corners: lower left, upper left, upper right,
    // lower right, after every transform above it.
    void GetWorldCorners(glm::vec2 corners[4]) const;
    // Whether a screen point falls inside the rectangle as drawn (scaled and turned).
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // A screen point in this element's own units, relative to its pivot.
    [[nodiscard]] glm::vec2 ScreenToLocalPoint(glm::vec2 screenPoint) const;

    // Brings the transform's local position in line with the anchored position (this element and the
    // RectTransforms above it). Reads do it themselves; the canvas does it for its whole tree every frame.
    void Layout() const;
    // Layout() of this element alone, inside `parentArea` (its parent's rectangle, already laid out), and
    // its own rectangle after: a walk down a tree hands each level's rectangle to the next.
    UiRect LayoutIn(const UiRect& parentArea) const;

private:
    // The parent's rectangle in its own units (the anchors' frame), or an empty one at the origin.
    [[nodiscard]] UiRect ParentArea() const;
    void LayoutSelf() const { (void)LayoutIn(ParentArea()); }

    // Layout state: what the element was placed at, and the local position that placement wrote.
    mutable glm::vec2 anchored{0.0f};
    mutable glm::vec2 placedLocal{0.0f};
    mutable bool placed = false;
};

// The root of a user interface drawn over the screen. Scales with the screen size: the scale factor blends
// the width ratio and the height ratio to the reference resolution (geometrically, by `matchWidthOrHeight`:
// 0 follows the width, 1 the height). Needs a RectTransform on the same object (added on creation if
// missing); its size becomes the canvas size in canvas units.
class Canvas final : public ComponentOf<Canvas> {
public:
    // How the canvas is meant to be shown. The renderer draws every canvas over the screen; the mode tells
    // UI code the scale of its units (through a camera: a few units span the view; otherwise: pixels).
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    // How the scale follows the screen: a blend of its width and height ratios, or Expand: the largest
    // scale at which the whole reference resolution still fits, so on any shape the authored layout keeps
    // its size in one direction and gains room in the other.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;  // canvases draw in ascending order

    [[nodiscard]] float ScaleFactor(const Screen& screen) const;
    // Places the canvas over the screen's safe area: its transform at the area's centre with the scale
    // factor, its rectangle the area's size in canvas units (the whole screen without insets). Runs on
    // creation and every frame, and by the renderer before drawing.
    void Apply(const Screen& screen);
    // The canvas size in canvas units for the screen it was last applied to.
    [[nodiscard]] glm::vec2 Size() const;
    [[nodiscard]] float LastScaleFactor() const { return lastScale; }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void RegisterHitTest();

    float lastScale = 1.0f;
    int registeredOrder = 0;
};

// The canvases of a scene that draw (active, enabled, not below another canvas), in drawing order.
[[nodiscard]] std::vector<Canvas*> RootCanvases(const std::vector<GameObject*>& objects);
// The same from the scene's canvas index, into `out` (cleared first; no allocation once it has room).
void RootCanvases(const Scene& scene, std::vector<Canvas*>& out);

}  // namespace engine
