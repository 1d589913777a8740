#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// An authored user-interface element and what it shows, in canvas units. The Default*Def functions give
// what an element is when its data names nothing else, so data names only what differs.
struct UiImageDef {
    std::string sprite;  // empty: a plain colour
    Color color = Color::White();
    bool preserveAspect = false;
    bool raycastTarget = true;
    float sliceScale = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
};

struct UiOutlineDef {
    float width = 0;
    Color color = Color::White();
};

struct UiTextDef {
    std::string text;
    float size = 48.0f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Center;
    std::optional<UiOutlineDef> outline;
};

// A button of `sprite` with its label (and its icon at the left when named), as UiBuilder::Button lays it.
struct UiButtonDef {
    std::string sprite, label, icon;
};

struct UiNodeDef {
    std::string name;
    glm::vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    glm::vec2 offset{0.0f}, size{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    float scale = 1.0f;
    bool active = true;
    bool pressable = false;  // a Button on the element's own image (no label)
    std::optional<UiImageDef> image;
    std::optional<UiTextDef> text;
    std::optional<UiButtonDef> button;
    std::vector<UiNodeDef> children;  // in drawing order
};

[[nodiscard]] inline UiNodeDef DefaultUiNodeDef() {
    return {};
}
[[nodiscard]] inline UiImageDef DefaultUiImageDef() {
    return {};
}
[[nodiscard]] inline UiTextDef DefaultUiTextDef() {
    return {};
}

}  // namespace engine
