/*
 * Walk searches the tree depth first for the topmost object that Blocks accepts, and Answer turns
 * that object into the element to report.
 */
#include "engine/ui/UiHitTest.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// An object without a RectTransform never blocks, but Walk still searches its children.
bool Blocks(const GameObject& object, const glm::vec2& point) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    const auto* image = object.GetComponent<Image>();
    const auto* text = object.GetComponent<Text>();
    const bool target = (image && image->Enabled() && image->raycastTarget && image->DrawsSomething()) ||
                        (text && text->Enabled() && text->raycastTarget);
    return target && rect->ContainsScreenPoint(point);
}

Object* Answer(GameObject& hit) {
    // The nearest enabled Button wins, and a disabled one is passed over for one further up. The
    // climb runs to the top of the hierarchy, even above the root of the search.
    for (Transform* t = &hit.transform(); t; t = t->Parent())
        if (auto* button = t->gameObject().GetComponent<Button>(); button && button->Enabled()) return button;
    if (auto* image = hit.GetComponent<Image>()) return image;
    return hit.GetComponent<Text>();
}

GameObject* Walk(GameObject& node, const glm::vec2& point) {
    if (!node.ActiveSelf()) return nullptr;
    const auto& children = node.transform().Children();
    // Later siblings draw over earlier ones and children over their parent, so the last child is
    // tried first and the node itself last.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = Walk((*it)->gameObject(), point)) return hit;
    return Blocks(node, point) ? &node : nullptr;
}

}  // namespace

Object* UiElementAt(GameObject& root, const glm::vec2& screenPoint) {
    GameObject* hit = Walk(root, screenPoint);
    return hit ? Answer(*hit) : nullptr;
}

}  // namespace engine
