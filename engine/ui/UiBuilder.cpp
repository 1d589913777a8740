/*
 * Turns interface descriptions into scene objects. Elements come from the two-anchor Element,
 * which creates the object under its parent, puts it on UiLayer and gives it a RectTransform;
 * Image, Text and Button then add components to it. Build walks a UiNodeDef tree through these
 * same methods, parent before children. The builder keeps only references to the scene and the
 * sprite source, so both must outlive it.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/UiLayer.h"

namespace engine {

GameObject& UiBuilder::Element(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                               glm::vec2 size) {
    // Equal anchors span nothing, so `size` is the element's whole size here.
    return Element(name, parent, anchor, anchor, offset, size);
}

GameObject& UiBuilder::Element(const std::string& name, Transform& parent, glm::vec2 anchorMin,
                               glm::vec2 anchorMax, glm::vec2 offset, glm::vec2 size) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.layer = UiLayer;
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(offset);
    return o;
}

GameObject& UiBuilder::Stretched(const std::string& name, Transform& parent) {
    // The anchors are the parent's corners and the size adds 0 to that span, so the element
    // follows the parent's size.
    return Element(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image& UiBuilder::Image(GameObject& element, const std::string& sprite, Color color) {
    // An empty name or a builder without a source gives a null sprite, as does a name the source
    // lacks.
    return Image(element, sprite.empty() || !sprites ? nullptr : sprites->Get(sprite), color);
}

engine::Image& UiBuilder::Image(GameObject& element, SpritePtr sprite, Color color) {
    auto& image = element.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    if (image.sprite && image.sprite->HasBorder()) image.type = ImageType::Sliced;
    return image;
}

engine::Text& UiBuilder::Text(GameObject& element, const std::string& text, float size, Color color,
                              TextAlignment alignment) {
    auto& t = element.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    return t;
}

engine::Button& UiBuilder::Button(const std::string& name, Transform& parent, glm::vec2 anchor,
                                  glm::vec2 offset, glm::vec2 size, const std::string& sprite,
                                  const std::string& label, const std::string& icon) {
    GameObject& o = Element(name, parent, anchor, offset, size);
    Image(o, sprite);
    auto& button = o.AddComponent<engine::Button>();
    // The label sits a little high: the button's lip is at its bottom.
    const float iconSide = icon.empty() ? 0.0f : size.y * 0.48f;
    // For a 200 x 100 button with an icon, iconSide is 48: the label moves 24 right and its font
    // is 40. The icon's centre is 60 from the left edge, so it covers 36 to 84. Without an icon
    // the label stays centred across.
    GameObject& text = Element("Label", o.transform(), {0.5f, 0.5f}, {iconSide * 0.5f, 6}, size);
    Text(text, label, size.y * 0.4f, Color::White()).SetOutline(0.35f, {0, 0, 0, 0.25f});
    if (!icon.empty()) {
        GameObject& iconObject =
            Element("Icon", o.transform(), {0.0f, 0.5f}, {size.y * 0.5f + 10, 8}, {iconSide, iconSide});
        Image(iconObject, icon).preserveAspect = true;
    }
    return button;
}

GameObject& UiBuilder::Build(const UiNodeDef& node, Transform& parent) {
    // A button node is placed by anchorMin alone; anchorMax counts only for plain elements.
    GameObject& o = node.button
                        ? Button(node.name, parent, node.anchorMin, node.offset, node.size,
                                 node.button->sprite, node.button->label, node.button->icon)
                              .gameObject()
                        : Element(node.name, parent, node.anchorMin, node.anchorMax, node.offset, node.size);
    // Never null: both branches go through Element, which adds the RectTransform.
    o.GetComponent<RectTransform>()->pivot = node.pivot;
    if (node.image) {
        const UiImageDef& def = *node.image;
        engine::Image& image = Image(o, def.sprite, def.color);
        image.preserveAspect = def.preserveAspect;
        image.raycastTarget = def.raycastTarget;
        image.sliceScale = def.sliceScale;
        image.fillMethod = def.fillMethod;
        image.fillOrigin = def.fillOrigin;
        image.fillAmount = def.fillAmount;
    }
    if (node.text) {
        const UiTextDef& def = *node.text;
        engine::Text& text = Text(o, def.text, def.size, def.color, def.alignment);
        if (def.outline) text.SetOutline(def.outline->width, def.outline->color);
    }
    if (node.pressable) o.AddComponent<engine::Button>();
    // Depth first in list order, which is the drawing order; a node without children ends the
    // recursion.
    for (const UiNodeDef& child : node.children) Build(child, o.transform());
    if (node.scale != 1.0f) o.transform().SetLocalScale(glm::vec3(node.scale));
    // Comes last, so the children are made while this element is itself still active.
    if (!node.active) o.SetActive(false);
    return o;
}

}  // namespace engine
