#pragma once
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class GameObject;

// The user interface's atlas, one per context (`Service<UiAtlas>()`): the canvases' sprites at the size they
// are shown at and, on the first page, the region the renderer rasterises glyphs into. Images, plain
// panels and texts of a canvas then sample one texture, and the canvas pass draws runs of them at once.
class UiAtlas {
public:
    static constexpr int PageWidth = 2048, PageHeight = 1024;
    static constexpr int Padding = 2;  // extruded texels around each sprite: bilinear filtering reads one
    // The desk, the panels and the sale at 1080 × 1920 rasterise about 1020 × 400 texels of glyphs; when the
    // region fills it starts again (see GlyphAtlas).
    static constexpr int GlyphRegionWidth = 1024 - 2 * Padding, GlyphRegionHeight = 512 - 2 * Padding;

    UiAtlas();

    [[nodiscard]] const TexturePtr& GlyphPage() const { return glyphs.page; }
    [[nodiscard]] const IntRect& GlyphRegion() const { return glyphs.rect; }
    // Moves a sprite onto the atlas in place, so every image holding it follows: its texture becomes a page
    // and its rectangle the entry, scaled down (aspect kept) to `shownSize` when that is smaller. A sprite
    // already on the atlas stays where it is. Throws std::length_error for one larger than a page.
    void Pack(Sprite& sprite, glm::vec2 shownSize);
    [[nodiscard]] bool Holds(const Sprite& sprite) const { return pages.Owns(sprite.texture.get()); }
    [[nodiscard]] const TextureAtlas& Pages() const { return pages; }

private:
    TextureAtlas pages;
    AtlasEntry glyphs;
};

// Packs every sprite an image under `canvasRoot` shows (hidden ones too) at the largest size any of them
// lays it out at; a sliced sprite keeps its size (its borders are drawn texel for texel). One that cannot
// go on the atlas is logged and keeps its own texture. Returns how many sprites moved.
int PackShownSprites(GameObject& canvasRoot, UiAtlas& atlas, Log& log);

// A sprite PackShownSprites would pack: the size it is packed at and whether an active image shows it now.
struct SpriteToPack {
    SpritePtr sprite;
    glm::vec2 size;
    bool shownNow = false;
};
// What PackShownSprites packs, in its order (largest first), each at its size over every image, shown or
// hidden: a sprite packed later comes out as it would have at once. Sprites on the atlas already are left
// out.
[[nodiscard]] std::vector<SpriteToPack> SpritesToPack(GameObject& canvasRoot, const UiAtlas& atlas);
// Packs those of `sprites` not on the atlas yet, logging any that cannot go on; returns how many moved.
int PackSprites(const std::vector<SpriteToPack>& sprites, UiAtlas& atlas, Log& log);

}  // namespace engine
