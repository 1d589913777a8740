#pragma once
#include <vector>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Lays `text` out in `area` (the element's own units) from the atlas's glyphs at the size it shows on
// screen (`scale` pixels per unit, so one atlas texel lands on one pixel) and appends its triangles: the
// outline copies first, in the outline colour, then the glyphs in the text's colour. Lines start on
// whole pixels. Returns false when the atlas has no font.
bool BuildTextGeometry(const Text& text, const UiRect& area, float scale, GlyphAtlas& atlas,
                       std::vector<UiVertex>& out);

// The pixel size a text is rasterised at for a canvas scale.
[[nodiscard]] int TextPixelSize(const Text& text, float scale);

// Decodes one UTF-8 character at `i` and moves `i` past it; malformed bytes read as U+FFFD.
[[nodiscard]] char32_t NextCodepoint(const std::string& s, std::size_t& i);

}  // namespace engine
