#pragma once
#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Object;

// The topmost UI element under a screen point in the tree under `root`, in reverse drawing order: an
// Image that draws there with raycastTarget set, or a Text with raycastTarget set. A hit inside a Button
// (on it or on a child of it) answers the Button. Inactive objects and disabled elements are passed over.
[[nodiscard]] Object* UiElementAt(GameObject& root, const glm::vec2& screenPoint);

}  // namespace engine
