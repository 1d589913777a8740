/*
 * Moves the sprites a canvas shows into shared atlas pages that also hold a region for glyphs. The
 * object tree is walked to find each sprite and the size it needs, sprites already held are left
 * out, and the rest are packed largest first. Packing rewrites the Sprite object itself, so Images
 * that share it follow without being touched.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

// The glyph region is reserved before any sprite is added. The glyph member is built from pages,
// so pages has to be declared first.
UiAtlas::UiAtlas()
    : pages(PageWidth, PageHeight, Padding, "UI atlas"),
      glyphs(pages.Reserve(GlyphRegionWidth, GlyphRegionHeight)) {}

// A 200 by 100 sprite shown at 50 by 50 gets the factor max(0.25, 0.5) = 0.5 and asks for 100 by
// 50. The sprite is changed only after Add returns, so an exception from it leaves the sprite as
// it was.
void UiAtlas::Pack(Sprite& sprite, glm::vec2 shownSize) {
    if (!sprite.texture || Holds(sprite)) return;
    const IntRect from{static_cast<int>(sprite.rect.x), static_cast<int>(sprite.rect.y),
                       static_cast<int>(sprite.rect.z), static_cast<int>(sprite.rect.w)};
    if (from.Empty()) return;
    // One factor for both sides keeps the aspect and the pivot; never above 1.
    const float scale = std::clamp(
        std::max(shownSize.x / static_cast<float>(from.w), shownSize.y / static_cast<float>(from.h)), 0.0f,
        1.0f);
    const int w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(from.w) * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(from.h) * scale)));
    const AtlasEntry entry = pages.Add(*sprite.texture, from, w, h);
    // The sides were rounded up, so the border and pixels per unit follow the width really stored,
    // not the factor. Scaling both keeps the sprite's size in units.
    const float kept = static_cast<float>(entry.rect.w) / static_cast<float>(from.w);
    sprite.texture = entry.page;
    sprite.rect = {entry.rect.x, entry.rect.y, entry.rect.w, entry.rect.h};
    sprite.border *= kept;
    sprite.pixelsPerUnit *= kept;
}

namespace {

struct Shown {
    SpritePtr sprite;
    glm::vec2 size{0.0f};
    bool now = false;
};

// Inactive objects are walked too, so the sprites of a hidden menu are found, with now left false.
void CollectShown(const GameObject& object, std::unordered_map<Sprite*, Shown>& shown) {
    const auto* image = object.GetComponent<Image>();
    const auto* rect = object.GetComponent<RectTransform>();
    if (image && rect && image->sprite) {
        const bool sliced = image->type == ImageType::Sliced && image->sprite->HasBorder();
        // A sliced sprite's borders are drawn at their texel size: it keeps all its texels.
        const glm::vec2 size =
            sliced ? glm::vec2(image->sprite->rect.z, image->sprite->rect.w) : rect->Rect().size;
        Shown& entry = shown.try_emplace(image->sprite.get()).first->second;
        entry.sprite = image->sprite;
        // Each side grows on its own: uses at 100 by 20 and 40 by 60 give 100 by 60.
        entry.size = glm::max(entry.size, size);
        entry.now = entry.now || (image->Enabled() && object.ActiveInHierarchy());
    }
    for (const Transform* child : object.transform().Children()) CollectShown(child->gameObject(), shown);
}

}  // namespace

std::vector<SpriteToPack> SpritesToPack(GameObject& canvasRoot, const UiAtlas& atlas) {
    std::unordered_map<Sprite*, Shown> shown;
    CollectShown(canvasRoot, shown);
    std::vector<SpriteToPack> order;
    for (auto& [sprite, entry] : shown)
        if (!atlas.Holds(*sprite)) order.push_back({entry.sprite, entry.size, entry.now});
    // Largest first: the skyline packs tighter, and the order does not hang on the map's.
    std::sort(order.begin(), order.end(), [](const SpriteToPack& a, const SpriteToPack& b) {
        const float areaA = a.sprite->rect.z * a.sprite->rect.w, areaB = b.sprite->rect.z * b.sprite->rect.w;
        if (areaA != areaB) return areaA > areaB;
        return a.sprite->texture->name < b.sprite->texture->name;
    });
    return order;
}

// A sprite that fails to pack is logged and the rest still go on.
int PackSprites(const std::vector<SpriteToPack>& sprites, UiAtlas& atlas, Log& log) {
    int moved = 0;
    for (const SpriteToPack& s : sprites) {
        if (atlas.Holds(*s.sprite)) continue;
        try {
            atlas.Pack(*s.sprite, s.size);
            ++moved;
        } catch (const std::exception& e) {
            log.Error(std::string(e.what()) + " (it keeps a texture of its own)");
        }
    }
    return moved;
}

int PackShownSprites(GameObject& canvasRoot, UiAtlas& atlas, Log& log) {
    return PackSprites(SpritesToPack(canvasRoot, atlas), atlas, log);
}

}  // namespace engine
