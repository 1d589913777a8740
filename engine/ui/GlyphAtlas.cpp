/*
 * Rasterises glyphs on demand into a region of a texture and remembers where each landed. Find
 * answers from its map first; on a miss it gets a bitmap from the source, finds room with Place
 * and copies the coverage into alpha. When there is no room, Reset wipes the region and placing is
 * tried once more.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
constexpr int Padding = 1;  // clear texels between glyphs, so filtering never bleeds a neighbour in
// White everywhere, so filtering at a glyph's edge fades its alpha without darkening it.
constexpr Color32 Blank{255, 255, 255, 0};
constexpr int SolidSize = 4;  // wide enough that filtering at its centre sees only solid texels
}  // namespace

GlyphAtlas::GlyphAtlas(GlyphSource& source_, int size) : source(source_), ownSize(size) {}

void GlyphAtlas::EnsurePage() {
    if (texture) return;
    texture = std::make_shared<engine::Texture>(ownSize, ownSize);
    texture->name = "glyph atlas";
    region = {0, 0, ownSize, ownSize};
    Clear();
}

void GlyphAtlas::UsePage(TexturePtr page, const IntRect& area) {
    if (page == texture && area == region) return;
    texture = std::move(page);
    region = area.Intersect({0, 0, texture->Width(), texture->Height()});
    Clear();
}

// Texel positions handed out earlier no longer hold after this. Line metrics stay, as they do not
// depend on the page. Needs a texture to be set.
void GlyphAtlas::Clear() {
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
    const TexelRows rows = texture->Write(region);
    for (int y = 0; y < rows.Rect().h; ++y) {
        const std::span<std::uint8_t> row = rows.Row(y);
        for (std::size_t i = 0; i < row.size(); i += 4) std::memcpy(&row[i], &Blank, 4);
    }
    PlaceSolid();
}

void GlyphAtlas::Reset() {
    Clear();
    ++resets;
}

void GlyphAtlas::PlaceSolid() {
    IntRect block;
    if (!Place(SolidSize, SolidSize, block)) return;
    const TexelRows rows = texture->Write(block);
    for (int y = 0; y < block.h; ++y) std::memset(rows.Row(y).data(), 255, rows.Row(y).size());
    const float size = static_cast<float>(texture->Width());
    // The block's centre: in a region at the origin the block starts at texel 1, so this is texel
    // 3, two texels from each edge of the block.
    solidUv = {(static_cast<float>(block.x) + 0.5f * SolidSize) / size,
               (static_cast<float>(block.y) + 0.5f * SolidSize) / static_cast<float>(texture->Height())};
}

// Fills shelves from left to right, each as tall as its tallest item with padding. An empty shelf
// 100 wide takes three glyphs 30 wide, at 32 each, and the fourth opens the next shelf.
bool GlyphAtlas::Place(int w, int h, IntRect& out) {
    if (w + 2 * Padding > region.w || h + 2 * Padding > region.h) return false;
    if (shelfX + w + 2 * Padding > region.w) {  // next shelf
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + h + 2 * Padding > region.h) return false;
    out = {region.x + shelfX + Padding, region.y + shelfY + Padding, w, h};
    shelfX += w + 2 * Padding;
    shelfHeight = std::max(shelfHeight, h + 2 * Padding);
    return true;
}

// Only a success is kept; after a failure the source is asked again on the next call.
bool GlyphAtlas::LineMetrics(int pixelSize, float& ascent, float& lineHeight) {
    Metrics& m = metrics[pixelSize];
    if (!m.ok) m.ok = source.LineMetrics(pixelSize, m.ascent, m.lineHeight);
    ascent = m.ascent;
    lineHeight = m.lineHeight;
    return m.ok;
}

// The pointer holds until the region is next cleared, which a later Find may do; adding glyphs to
// the map does not move it.
const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codepoint, int pixelSize) {
    const std::uint64_t key = Key(codepoint, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    EnsurePage();

    scratch.coverage.clear();
    scratch.width = scratch.height = 0;
    if (!source.Rasterise(codepoint, pixelSize, scratch)) return nullptr;
    ++rasterised;
    Glyph glyph;
    glyph.left = scratch.left;
    glyph.top = scratch.top;
    glyph.advance = scratch.advance;
    const int w = scratch.width, h = scratch.height;
    // A glyph without a bitmap, such as a space, takes no texels but is still stored for its
    // advance.
    if (w > 0 && h > 0 && scratch.coverage.size() >= static_cast<std::size_t>(w) * h) {
        if (!Place(w, h, glyph.texels)) {
            Reset();
            if (!Place(w, h, glyph.texels)) return nullptr;  // larger than the whole atlas
        }
        const TexelRows rows = texture->Write(glyph.texels);
        for (int row = 0; row < h; ++row) {
            // Bitmaps run top down; the texture bottom up.
            std::uint8_t* dst = rows.Row(h - 1 - row).data();
            const std::uint8_t* src = scratch.coverage.data() + static_cast<std::size_t>(row) * w;
            for (int x = 0; x < w; ++x, dst += 4) {
                dst[0] = dst[1] = dst[2] = 255;
                dst[3] = src[x];
            }
        }
    }
    return &glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
