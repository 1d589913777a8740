#pragma once
#include "content/ShopCatalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "play/Pen.h"

namespace quillory {

// The desk's surface for a theme: its pattern in the theme's two colours near the sheet, fading into the
// background colour 20 units out and beyond. The pattern keeps its size per world unit however large the
// desk is.
[[nodiscard]] engine::TexturePtr DeskTexture(const DeskTheme& theme, float deskSide);

// What a desk theme paints: the desk's and the tray's materials and the camera's clear colour.
struct DeskLook {
    engine::MaterialPtr desk;
    engine::MaterialPtr tray;
    engine::Handle<engine::Camera> camera;
    float deskSide = 0;
};
void ApplyDeskTheme(DeskLook& look, const DeskTheme& theme);

// Gives `pen` the body and cap of `style`: the body (second mesh) and its tip keep the pen's colours; the
// cap, a part of its own under the pen's centre, wears the style's cap colour.
void ApplyPenStyle(Quillory::Mono::Pen& pen, const PenStyle& style);

}  // namespace quillory
