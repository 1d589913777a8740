#include "app/game/SaleSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Texture.h"

namespace quillory {
namespace {

// Signed distance to a rounded rectangle of half size (hx, hy) centred at the origin.
float RoundedBoxDistance(float x, float y, float hx, float hy, float r) {
    const float qx = std::abs(x) - (hx - r);
    const float qy = std::abs(y) - (hy - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // Away from the corners the outside distance is 0: skip the (slow) hypot for the many inner texels.
    const float outside = (ox == 0.0f && oy == 0.0f) ? 0.0f : std::hypot(ox, oy);
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

void PutRgba(const engine::TexelRows& tex, int x, int y, engine::Color32 rgba) {
    std::uint8_t* p = tex.Row(y).data() + static_cast<std::size_t>(x) * 4;
    p[0] = rgba.r;
    p[1] = rgba.g;
    p[2] = rgba.b;
    p[3] = rgba.a;
}

void Put(const engine::TexelRows& tex, int x, int y, engine::Color c) {
    PutRgba(tex, x, y, engine::ToColor32(c));
}

// Whether a point (centred, y up) lies inside a five-pointed star of outer radius `outer`.
bool InStar(float x, float y, float outer) {
    constexpr float Pi = 3.14159265f;
    const float inner = outer * 0.45f;
    // Fold the point into the sector of one point (straight up) and test it against that point's edge.
    float angle = std::atan2(x, y);
    const float sector = 2 * Pi / 5;
    angle = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
    const float d = std::hypot(x, y);
    const float fx = std::abs(d * std::sin(angle)), fy = d * std::cos(angle);
    // The edge runs from the tip (0, outer) to the inner corner at half a sector.
    const float cx = inner * std::sin(sector / 2), cy = inner * std::cos(sector / 2);
    return fx * (cy - outer) - (fy - outer) * cx >= 0;
}

}  // namespace

engine::SpritePtr RoundedRectSprite(int w, int h, int radius) {
    auto tex = std::make_shared<engine::Texture>(w, h);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = "rounded-rect";
    for (int y = 0; y < h; ++y) {
        // Lighter at the top, with a darker lip along the bottom edge so it reads as pressable.
        float shade = 0.84f + 0.16f * static_cast<float>(y) / static_cast<float>(h);
        if (static_cast<float>(y) < h * 0.12f) shade *= 0.82f;
        // The many texels well inside the edge share one colour a row.
        const engine::Color32 solid = engine::ToColor32({shade, shade, shade, 1.0f});
        for (int x = 0; x < w; ++x) {
            const float d = RoundedBoxDistance(static_cast<float>(x) + 0.5f - w * 0.5f,
                                               static_cast<float>(y) + 0.5f - h * 0.5f, w * 0.5f, h * 0.5f,
                                               static_cast<float>(radius));
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (alpha == 1.0f)
                PutRgba(rows, x, y, solid);
            else
                Put(rows, x, y, engine::Color{shade, shade, shade, alpha});
        }
    }
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr CoinSprite(int size) {
    auto tex = std::make_shared<engine::Texture>(size, size);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = "coin";
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::hypot(dx, dy);
            const float alpha = std::clamp(r - d, 0.0f, 1.0f);
            engine::Color c{1.0f, 0.80f, 0.22f, alpha};  // face
            if (d > r * 0.78f)
                c = {0.92f, 0.62f, 0.12f, alpha};  // rim
            else if (d > r * 0.70f)
                c = {1.0f, 0.90f, 0.45f, alpha};  // bevel
            const float shine =
                std::clamp(1.0f - std::hypot(dx + r * 0.3f, dy - r * 0.3f) / (r * 0.5f), 0.0f, 1.0f);
            c = {std::min(1.0f, c.r + 0.25f * shine), std::min(1.0f, c.g + 0.25f * shine),
                 std::min(1.0f, c.b + 0.3f * shine), alpha};
            // A raised bar across the face, like a stamped mark.
            if (d < r * 0.6f && std::abs(dx) < r * 0.12f && std::abs(dy) < r * 0.42f)
                c = {0.95f, 0.66f, 0.14f, alpha};
            Put(rows, x, y, c);
        }
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr PointerSprite(int w, int h) {
    auto tex = std::make_shared<engine::Texture>(w, h);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = "pointer";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half width grows from 0 at the tip (bottom row) to the whole base at the top.
            const float py = static_cast<float>(y) + 0.5f;
            const float halfWidth = py / static_cast<float>(h) * w * 0.5f;
            const float px = std::abs(static_cast<float>(x) + 0.5f - w * 0.5f);
            Put(rows, x, y, {1, 1, 1, std::clamp(halfWidth - px + 0.5f, 0.0f, 1.0f)});
        }
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr RingSprite(int size, int thickness) {
    auto tex = std::make_shared<engine::Texture>(size, size);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = "ring";
    const float outer = size * 0.5f, inner = outer - static_cast<float>(thickness);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - outer, static_cast<float>(y) + 0.5f - outer);
            const float alpha = std::clamp(std::min(outer - 1 - d, d - inner) + 0.5f, 0.0f, 1.0f);
            Put(rows, x, y, {1, 1, 1, alpha});
        }
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr StarSprite(int size) {
    auto tex = std::make_shared<engine::Texture>(size, size);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = "star";
    const float half = size * 0.5f, outer = half * 0.96f;
    constexpr int Samples = 4;  // a side: smooth edges without a distance field
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples - half;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples - half;
                    inside += InStar(px, py + size * 0.04f, outer) ? 1 : 0;
                }
            const float alpha = static_cast<float>(inside) / (Samples * Samples);
            const float shade = 0.82f + 0.18f * static_cast<float>(y) / static_cast<float>(size);
            Put(rows, x, y, {shade, shade, shade, alpha});
        }
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr BubbleSprite(int w, int h, int radius, int tail) {
    auto tex = std::make_shared<engine::Texture>(w, h);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = "bubble";
    const float boxH = static_cast<float>(h - tail);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f - w * 0.5f;
            const float py = static_cast<float>(y) + 0.5f - tail - boxH * 0.5f;
            float d = RoundedBoxDistance(px, py, w * 0.5f - 2, boxH * 0.5f - 2, static_cast<float>(radius));
            // The tail: a triangle pointing down under the middle.
            const float ty = static_cast<float>(y) + 0.5f;
            if (tail > 0 && ty < tail + 2) {
                const float halfWidth = (ty / tail) * tail * 0.8f;
                d = std::min(d, std::abs(px) - halfWidth);
            }
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            Put(rows, x, y, {1, 1, 1, alpha});
        }
    return engine::Sprite::Whole(tex);
}

}  // namespace quillory
