#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/UiHitTest.h"

namespace engine {

// Looks only at the direct parent: an object without a RectTransform in between cuts the element
// off from rectangles higher up.
RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rect() : UiRect{};
}

glm::vec2 RectTransform::Size() const {
    // Recurses through the parent's Rect, so nothing is cached. In a parent 1080 wide, anchors 0
    // and 1 with a sizeDelta of -40 give a width of 1040.
    return sizeDelta + (anchorMax - anchorMin) * ParentArea().size;
}

UiRect RectTransform::Rect() const {
    // The pivot is the origin: size 100 with pivot 0.5 starts at -50.
    const glm::vec2 size = Size();
    return {-pivot * size, size};
}

namespace {
// Where the anchors put the pivot before the anchored position moves it, in the parent's units.
glm::vec2 AnchorReference(const UiRect& parent, const RectTransform& rt) {
    // With stretched anchors the pivot picks the point between them. In a parent spanning
    // -540..540, anchors 0 and 1 with pivot 0.5 give 0, while both anchors at 0 give -540.
    const glm::vec2 anchor = rt.anchorMin + (rt.anchorMax - rt.anchorMin) * rt.pivot;
    return parent.min + parent.size * anchor;
}
}  // namespace

UiRect RectTransform::LayoutIn(const UiRect& parentArea) const {
    Transform& t = transform();
    const glm::vec2 reference = AnchorReference(parentArea, *this);
    const glm::vec2 local(t.LocalPosition());
    // Moved through the transform since the last placement (or never placed): that is the new placement.
    if (!placed || local != placedLocal) anchored = local - reference;
    placedLocal = reference + anchored;
    placed = true;
    if (placedLocal != local) t.SetLocalPosition({placedLocal.x, placedLocal.y, t.LocalPosition().z});
    const glm::vec2 size = sizeDelta + (anchorMax - anchorMin) * parentArea.size;
    return {-pivot * size, size};
}

void RectTransform::Layout() const {
    // Ancestors go first so that world matrices read afterwards are built from settled positions.
    if (const RectTransform* parent = ParentRect()) parent->Layout();
    LayoutSelf();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    // Takes up a move made through the transform since the last layout, which the stored value
    // does not know yet.
    Layout();
    return anchored;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    if (const RectTransform* parent = ParentRect()) parent->Layout();
    anchored = position;
    // Recording the placement keeps the next layout from mistaking this write for an outside move.
    // A move made through the transform but not yet laid out is overridden.
    placedLocal = AnchorReference(ParentArea(), *this) + anchored;
    placed = true;
    transform().SetLocalPosition({placedLocal.x, placedLocal.y, transform().LocalPosition().z});
}

void RectTransform::GetWorldCorners(glm::vec2 corners[4]) const {
    Layout();
    const UiRect r = Rect();
    const glm::mat4 toWorld = transform().LocalToWorld();
    const glm::vec2 local[4] = {r.min, {r.min.x, r.Max().y}, r.Max(), {r.Max().x, r.min.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint) const {
    Layout();
    const glm::mat4 toWorld = transform().LocalToWorld();
    // The UI is flat on the screen: take the point at the element's own depth.
    const glm::vec4 world(screenPoint, toWorld[3].z, 1.0f);
    return glm::vec2(glm::inverse(toWorld) * world);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    // Testing in the element's own units lets a plain rectangle check work for turned and scaled
    // elements.
    return Rect().Contains(ScreenToLocalPoint(screenPoint));
}

namespace {
// Parents before children, so each element is placed in its parent's settled rectangle, handed down (an
// element under an object without a RectTransform sits at its origin).
void LayoutTree(const Transform& node, const UiRect& area) {
    for (const Transform* child : node.Children()) {
        const auto* rt = child->gameObject().GetComponent<RectTransform>();
        LayoutTree(*child, rt ? rt->LayoutIn(area) : UiRect{});
    }
}
}  // namespace

float Canvas::ScaleFactor(const Screen& screen) const {
    if (screen.width <= 0 || screen.height <= 0 || !(referenceResolution.x > 0) ||
        !(referenceResolution.y > 0))
        return 1.0f;
    const glm::vec2 safe = screen.SafeSize();
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(safe.x / referenceResolution.x, safe.y / referenceResolution.y);
    // Blended in log space, so a screen twice as wide and half as high at 0.5 keeps the scale at 1.
    const float logWidth = std::log2(safe.x / referenceResolution.x);
    const float logHeight = std::log2(safe.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Apply(const Screen& screen) {
    lastScale = ScaleFactor(screen);
    Transform& t = transform();
    const glm::vec2 centre = screen.SafeOrigin() + screen.SafeSize() * 0.5f;
    t.SetPosition({centre.x, centre.y, 0.0f});
    t.SetRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale(glm::vec3(lastScale));
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = glm::vec2(0.5f);
        rt->pivot = glm::vec2(0.5f);
        rt->sizeDelta = screen.SafeSize() / lastScale;
    }
    const auto* rt = GetComponent<RectTransform>();
    if (rt) rt->Layout();
    LayoutTree(transform(), rt ? rt->Rect() : UiRect{});
}

glm::vec2 Canvas::Size() const {
    const auto* rt = GetComponent<RectTransform>();
    return rt ? rt->Size() : glm::vec2(0.0f);
}

void Canvas::OnCreate() {
    // Added before Apply, which sizes a RectTransform only if one is there.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (!Context::HasCurrent()) return;
    Apply(Context::Current().screen);
    RegisterHitTest();
}

void Canvas::RegisterHitTest() {
    // What the canvas draws is what takes presses from the 3D scene behind it.
    const Handle<Canvas> self(this);
    EventSystem::Get().SetHitTest(
        *this,
        [self](const glm::vec2& point) -> Object* {
            return self ? UiElementAt(self->gameObject(), point) : nullptr;
        },
        sortingOrder);
    registeredOrder = sortingOrder;
}

void Canvas::OnUpdate(float /*dt*/) {
    // Repeating this each frame picks up screen resizes and elements that were moved or added.
    Apply(Context::Current().screen);
    if (sortingOrder != registeredOrder) RegisterHitTest();  // a canvas drawn higher also takes presses first
}

namespace {

bool UnderAnotherCanvas(const GameObject& object) {
    // Starts at the parent, so the object's own canvas does not count. Any canvas above does,
    // whether enabled or not.
    for (Transform* t = object.transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

// By sorting order, then scene order: a stable order without stable_sort's buffer.
void SortCanvases(std::vector<Canvas*>& canvases) {
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // With equal sorting orders the lower serial comes first and is therefore drawn
        // underneath.
        return a->gameObject().Serial() < b->gameObject().Serial();
    });
}

}  // namespace

std::vector<Canvas*> RootCanvases(const std::vector<GameObject*>& objects) {
    std::vector<Canvas*> out;
    for (GameObject* object : objects) {
        auto* canvas = object->GetComponent<Canvas>();
        if (canvas && canvas->IsActiveAndEnabled() && !UnderAnotherCanvas(*object)) out.push_back(canvas);
    }
    SortCanvases(out);
    return out;
}

void RootCanvases(const Scene& scene, std::vector<Canvas*>& out) {
    // Clearing keeps the vector's capacity, so a caller that reuses it each frame avoids new
    // allocations.
    out.clear();
    scene.ForEachActive<Canvas>([&](Canvas& canvas) {
        if (!UnderAnotherCanvas(canvas.gameObject())) out.push_back(&canvas);
    });
    SortCanvases(out);
}

}  // namespace engine
