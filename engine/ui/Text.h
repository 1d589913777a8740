#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Text (several lines with '\n') inside its RectTransform: aligned horizontally by `alignment`, centred
// vertically, `fontSize` canvas units high, tinted by `color`. Glyphs come from the renderer's glyph
// atlas, so text that changes every frame costs no rasterising once its characters have been seen.
//
// The font material carries the outline: "_OutlineWidth" (0 none; 1 is a tenth of the font size) and
// "_OutlineColor". Tweens of those properties animate the outline.
class Text final : public ComponentOf<Text> {
public:
    std::string text;
    float fontSize = 48.0f;
    Color color{0.196f, 0.196f, 0.196f, 1.0f};
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1.0f;    // times the font's line height
    bool raycastTarget = false;  // labels let presses through to what is under them

    Text();
    [[nodiscard]] Material& FontMaterial() { return fontMaterial; }
    [[nodiscard]] const Material& FontMaterial() const { return fontMaterial; }
    [[nodiscard]] float OutlineWidth() const;
    [[nodiscard]] Color OutlineColor() const;
    void SetOutline(float width, const Color& outlineColor);

private:
    Material fontMaterial;  // each text its own, copied with the component
};

}  // namespace engine
