#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNodeDef.h"

namespace engine {

// Where a builder finds the sprites that elements name.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    // The named sprite, or null when there is none.
    [[nodiscard]] virtual SpritePtr Get(const std::string& name) const = 0;
};

// Lays out user-interface elements in canvas units, on the UI layer. Sprites named by text come from the
// builder's source; without one they are plain colours.
class UiBuilder {
public:
    explicit UiBuilder(Scene& scene) : scene(scene) {}
    UiBuilder(Scene& scene, const SpriteSource& sprites) : scene(scene), sprites(&sprites) {}

    // An element anchored at `anchor` of its parent (0..1 each way), its centre `offset` from there.
    GameObject& Element(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size);
    // An element between two anchors: `size` is what it adds to the span between them.
    GameObject& Element(const std::string& name, Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 offset, glm::vec2 size);
    // An element that covers its parent.
    GameObject& Stretched(const std::string& name, Transform& parent);
    // An image of the named sprite (sliced when the sprite has borders), tinted by `color`.
    engine::Image& Image(GameObject& element, const std::string& sprite, Color color = Color::White());
    engine::Image& Image(GameObject& element, SpritePtr sprite, Color color = Color::White());
    engine::Text& Text(GameObject& element, const std::string& text, float size, Color color,
                       TextAlignment alignment = TextAlignment::Center);
    // A button of the named sprite with a label (and an icon at its left when named).
    engine::Button& Button(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                           glm::vec2 size, const std::string& sprite, const std::string& label,
                           const std::string& icon = {});

    // The named sprite from the builder's source, for a panel that swaps sprites itself; null without one.
    [[nodiscard]] SpritePtr Sprite(const std::string& name) const {
        return sprites ? sprites->Get(name) : nullptr;
    }

    // The element `node` describes with everything under it; elements authored inactive are left so once
    // their children are made.
    GameObject& Build(const UiNodeDef& node, Transform& parent);

private:
    Scene& scene;
    const SpriteSource* sprites = nullptr;
};

}  // namespace engine
