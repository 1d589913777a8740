/*
 * Computes the interface's sprites pixel by pixel instead of loading images. Each function works
 * out how far a pixel centre lies from the shape's outline, turns that into an alpha that fades
 * over about one pixel, and writes the colour with Put. Row 0 is the bottom row, so shade that
 * grows with y is lighter at the top. Once all pixels are written the texture is marked dirty and
 * wrapped in a sprite.
 */
#include "app/game/SaleSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Texture.h"

namespace quillory {
namespace {

// Signed distance to a rounded rectangle of half size (hx, hy) centred at the origin.
float RoundedBoxDistance(float x, float y, float hx, float hy, float r) {
    // Folds the point into one quadrant and measures from the box shrunk by r. With hx = 50, hy =
    // 20 and r = 10, the centre gives -20 and (53, 0) gives 3. The radius must not exceed either
    // half size.
    const float qx = std::abs(x) - (hx - r);
    const float qy = std::abs(y) - (hy - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

void Put(engine::Texture& tex, int x, int y, engine::Color c) {
    const engine::Color32 rgba = engine::ToColor32(c);
    // Writes four bytes straight into the pixel data, so x and y must lie inside the texture, and
    // the caller marks it dirty when done.
    std::uint8_t* p = tex.Data() + static_cast<std::size_t>(y * tex.Width() + x) * 4;
    p[0] = rgba.r;
    p[1] = rgba.g;
    p[2] = rgba.b;
    p[3] = rgba.a;
}

}  // namespace

engine::SpritePtr RoundedRectSprite(int w, int h, int radius) {
    auto tex = std::make_shared<engine::Texture>(w, h);
    tex->name = "rounded-rect";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = RoundedBoxDistance(static_cast<float>(x) + 0.5f - w * 0.5f,
                                               static_cast<float>(y) + 0.5f - h * 0.5f, w * 0.5f, h * 0.5f,
                                               static_cast<float>(radius));
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Lighter at the top, with a darker lip along the bottom edge so it reads as pressable.
            float shade = 0.84f + 0.16f * static_cast<float>(y) / static_cast<float>(h);
            // At a height of 110 the lip covers rows 0 to 13. The bottom row ends up at 0.84 *
            // 0.82, about 0.69.
            if (static_cast<float>(y) < h * 0.12f) shade *= 0.82f;
            Put(*tex, x, y, {shade, shade, shade, alpha});
        }
    tex->MarkAllDirty();
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr CoinSprite(int size) {
    auto tex = std::make_shared<engine::Texture>(size, size);
    tex->name = "coin";
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::hypot(dx, dy);
            // The fade lies wholly inside the radius, reaching 0 at d = r, so the edge is not cut
            // off by the texture's border.
            const float alpha = std::clamp(r - d, 0.0f, 1.0f);
            engine::Color c{1.0f, 0.80f, 0.22f, alpha};  // face
            // For a size of 84 the radius is 42: the rim starts beyond about 32.8 and the bevel
            // beyond 29.4.
            if (d > r * 0.78f)
                c = {0.92f, 0.62f, 0.12f, alpha};  // rim
            else if (d > r * 0.70f)
                c = {1.0f, 0.90f, 0.45f, alpha};  // bevel
            // The highlight is centred up and to the left, and fades to nothing at half the
            // radius. The bar is painted after it and so stays flat.
            const float shine =
                std::clamp(1.0f - std::hypot(dx + r * 0.3f, dy - r * 0.3f) / (r * 0.5f), 0.0f, 1.0f);
            c = {std::min(1.0f, c.r + 0.25f * shine), std::min(1.0f, c.g + 0.25f * shine),
                 std::min(1.0f, c.b + 0.3f * shine), alpha};
            // A raised bar across the face, like a stamped mark.
            if (d < r * 0.6f && std::abs(dx) < r * 0.12f && std::abs(dy) < r * 0.42f)
                c = {0.95f, 0.66f, 0.14f, alpha};
            Put(*tex, x, y, c);
        }
    tex->MarkAllDirty();
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr BubbleSprite(int w, int h, int radius, int tail) {
    auto tex = std::make_shared<engine::Texture>(w, h);
    tex->name = "bubble";
    const float boxH = static_cast<float>(h - tail);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f - w * 0.5f;
            // Measured from the centre of the box alone, which sits above the tail.
            const float py = static_cast<float>(y) + 0.5f - tail - boxH * 0.5f;
            float d = RoundedBoxDistance(px, py, w * 0.5f - 2, boxH * 0.5f - 2, static_cast<float>(radius));
            // The tail: a triangle pointing down under the middle.
            const float ty = static_cast<float>(y) + 0.5f;
            // The box is inset by 2, so its lower edge is at tail + 2 and the tail has to reach
            // that far to join it. The half width grows from the tip: 8 at a height of 10. Taking
            // the smaller distance merges both shapes. The tail must be greater than 0.
            if (ty < tail + 2) {
                const float halfWidth = (ty / tail) * tail * 0.8f;
                d = std::min(d, std::abs(px) - halfWidth);
            }
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            Put(*tex, x, y, {1, 1, 1, alpha});
        }
    tex->MarkAllDirty();
    return engine::Sprite::Whole(tex);
}

}  // namespace quillory
