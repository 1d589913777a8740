#pragma once
#include "content/ShopCatalogue.h"
#include "engine/render/Sprite.h"

namespace quillory {

// The shop's pictures of its items, made from the items' own data: a patch of a desk theme's surface with
// its tray along the bottom, and a pen style standing, drawn side-on in one sample colour.
[[nodiscard]] engine::SpritePtr DeskPreview(const DeskTheme& theme);
[[nodiscard]] engine::SpritePtr PenPreview(const PenStyle& style);

}  // namespace quillory
