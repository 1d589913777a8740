#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int Padding = 1;  // clear texels between glyphs, so filtering never bleeds a neighbour in
// White everywhere, so filtering at a glyph's edge fades its alpha without darkening it.
constexpr Color32 Blank{255, 255, 255, 0};
constexpr int SolidSize = 4;  // wide enough that filtering at its centre sees only solid texels
}  // namespace

GlyphAtlas::GlyphAtlas(GlyphSource& source_, int size)
    : source(source_), texture(std::make_shared<engine::Texture>(size, size, Blank)) {
    texture->name = "glyph atlas";
    PlaceSolid();
}

void GlyphAtlas::Reset() {
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
    texture->Fill(Blank);
    PlaceSolid();
    ++resets;
}

void GlyphAtlas::PlaceSolid() {
    IntRect block;
    if (!Place(SolidSize, SolidSize, block)) return;
    for (int y = block.y; y < block.y + block.h; ++y)
        for (int x = block.x; x < block.x + block.w; ++x)
            texture->SetPixel(x, y, Color32{255, 255, 255, 255});
    const float size = static_cast<float>(texture->Width());
    solidUv = {(static_cast<float>(block.x) + 0.5f * SolidSize) / size,
               (static_cast<float>(block.y) + 0.5f * SolidSize) / static_cast<float>(texture->Height())};
}

bool GlyphAtlas::Place(int w, int h, IntRect& out) {
    const int size = texture->Width();
    if (w + 2 * Padding > size || h + 2 * Padding > size) return false;
    if (shelfX + w + 2 * Padding > size) {  // next shelf
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + h + 2 * Padding > texture->Height()) return false;
    out = {shelfX + Padding, shelfY + Padding, w, h};
    shelfX += w + 2 * Padding;
    shelfHeight = std::max(shelfHeight, h + 2 * Padding);
    return true;
}

bool GlyphAtlas::LineMetrics(int pixelSize, float& ascent, float& lineHeight) {
    Metrics& m = metrics[pixelSize];
    if (!m.ok) m.ok = source.LineMetrics(pixelSize, m.ascent, m.lineHeight);
    ascent = m.ascent;
    lineHeight = m.lineHeight;
    return m.ok;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codepoint, int pixelSize) {
    const std::uint64_t key = Key(codepoint, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;

    scratch.coverage.clear();
    scratch.width = scratch.height = 0;
    if (!source.Rasterise(codepoint, pixelSize, scratch)) return nullptr;
    ++rasterised;
    Glyph glyph;
    glyph.left = scratch.left;
    glyph.top = scratch.top;
    glyph.advance = scratch.advance;
    const int w = scratch.width, h = scratch.height;
    if (w > 0 && h > 0 && scratch.coverage.size() >= static_cast<std::size_t>(w) * h) {
        if (!Place(w, h, glyph.texels)) {
            Reset();
            if (!Place(w, h, glyph.texels)) return nullptr;  // larger than the whole atlas
        }
        for (int row = 0; row < h; ++row) {
            // Bitmaps run top down; the texture bottom up.
            const int ty = glyph.texels.y + (h - 1 - row);
            std::uint8_t* dst =
                texture->Data() + (static_cast<std::size_t>(ty) * texture->Width() + glyph.texels.x) * 4;
            const std::uint8_t* src = scratch.coverage.data() + static_cast<std::size_t>(row) * w;
            for (int x = 0; x < w; ++x, dst += 4) {
                dst[0] = dst[1] = dst[2] = 255;
                dst[3] = src[x];
            }
        }
        texture->MarkDirty(glyph.texels);
    }
    return &glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
