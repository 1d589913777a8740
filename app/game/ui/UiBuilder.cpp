/*
 * Creates UI objects in the scene and gives each a RectTransform, on which the other methods put
 * images, texts and buttons. Element pins an object to one point of its parent and Stretched ties
 * it to all four edges; Button combines Element, Image and Text into a small tree. The returned
 * references point to objects and components that belong to the scene, not to the builder.
 */
#include "app/game/ui/UiBuilder.h"

#include "app/game/GameScene.h"

namespace quillory {

engine::GameObject& UiBuilder::Element(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                                       glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    o.layer = UiLayer;
    auto& rect = o.AddComponent<engine::RectTransform>();
    // With both anchors at one point, `sizeDelta` is the element's real size. In Stretched the
    // anchors span the parent, so there it is the difference from the parent's size, hence zero.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(offset);
    return o;
}

engine::GameObject& UiBuilder::Stretched(const std::string& name, engine::Transform& parent) {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    o.layer = UiLayer;
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    rect.SetAnchoredPosition({0, 0});
    return o;
}

engine::Image& UiBuilder::Image(engine::GameObject& element, const std::string& sprite, engine::Color color) {
    auto& image = element.AddComponent<engine::Image>();
    // An empty name and a name that did not load both give a null sprite, which draws as plain
    // `color`.
    image.sprite = sprite.empty() ? nullptr : sprites.Get(sprite);
    image.color = color;
    if (image.sprite && image.sprite->HasBorder()) image.type = engine::ImageType::Sliced;
    return image;
}

engine::Text& UiBuilder::Text(engine::GameObject& element, const std::string& text, float size,
                              engine::Color color, engine::TextAlignment alignment) {
    auto& t = element.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    return t;
}

engine::Button& UiBuilder::Button(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                                  glm::vec2 offset, glm::vec2 size, const std::string& sprite,
                                  const std::string& label, const std::string& icon) {
    engine::GameObject& o = Element(name, parent, anchor, offset, size);
    Image(o, sprite);
    auto& button = o.AddComponent<engine::Button>();
    // The label sits a little high: the button's lip is at its bottom.
    const float iconSide = icon.empty() ? 0.0f : size.y * 0.48f;
    // The label moves right by half the icon's side to balance the icon. A button 176 high gets an
    // icon of about 84, so a shift of about 42.
    engine::GameObject& text = Element("Label", o.transform(), {0.5f, 0.5f}, {iconSide * 0.5f, 6}, size);
    Text(text, label, size.y * 0.4f, engine::Color::White()).SetOutline(0.35f, {0, 0, 0, 0.25f});
    if (!icon.empty()) {
        engine::GameObject& iconObject =
            Element("Icon", o.transform(), {0.0f, 0.5f}, {size.y * 0.5f + 10, 8}, {iconSide, iconSide});
        Image(iconObject, icon).preserveAspect = true;
    }
    return button;
}

}  // namespace quillory
