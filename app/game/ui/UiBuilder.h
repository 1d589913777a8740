#pragma once
#include <glm/glm.hpp>
#include <string>

#include "app/game/ui/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"

namespace quillory {

// Lays out user-interface elements in canvas units of the 1080 × 1920 reference, on the UI layer.
class UiBuilder {
public:
    UiBuilder(engine::Scene& scene, const UiSprites& sprites) : scene(scene), sprites(sprites) {}

    // An element anchored at `anchor` of its parent (0..1 each way), its centre `offset` from there.
    engine::GameObject& Element(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                                glm::vec2 offset, glm::vec2 size);
    // An element that covers its parent.
    engine::GameObject& Stretched(const std::string& name, engine::Transform& parent);
    // An image of the named sprite (sliced when the sprite has borders), tinted by `color`.
    engine::Image& Image(engine::GameObject& element, const std::string& sprite,
                         engine::Color color = engine::Color::White());
    engine::Text& Text(engine::GameObject& element, const std::string& text, float size, engine::Color color,
                       engine::TextAlignment alignment = engine::TextAlignment::Center);
    // The named sprite, for a panel that swaps sprites itself.
    [[nodiscard]] engine::SpritePtr Sprite(const std::string& name) const { return sprites.Get(name); }
    // A button of the named sprite with a label (and an icon at its left when named).
    engine::Button& Button(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                           glm::vec2 offset, glm::vec2 size, const std::string& sprite,
                           const std::string& label, const std::string& icon = {});

private:
    engine::Scene& scene;
    const UiSprites& sprites;
};

}  // namespace quillory
