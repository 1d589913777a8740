/*
 * Keeps a text's outline in its own font material, so the getters, SetOutline and anything else
 * that writes these properties share one state.
 */
#include "engine/ui/Text.h"

namespace engine {
namespace {
int OutlineWidthId() {
    static const int id = PropertyToID("_OutlineWidth");
    return id;
}
int OutlineColorId() {
    static const int id = PropertyToID("_OutlineColor");
    return id;
}
}  // namespace

Text::Text() : fontMaterial("Font", ShaderKind::UnlitTransparent) {
    // Both properties get a value up front, so the getters have one to read before SetOutline is
    // called.
    fontMaterial.SetFloat(OutlineWidthId(), 0.0f);
    fontMaterial.SetColor(OutlineColorId(), Color::Black());
}

float Text::OutlineWidth() const {
    return fontMaterial.GetFloat(OutlineWidthId());
}

Color Text::OutlineColor() const {
    return fontMaterial.GetColor(OutlineColorId());
}

void Text::SetOutline(float width, const Color& outlineColor) {
    fontMaterial.SetFloat(OutlineWidthId(), width);
    fontMaterial.SetColor(OutlineColorId(), outlineColor);
}

}  // namespace engine
