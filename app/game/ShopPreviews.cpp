#include "app/game/ShopPreviews.h"

#include <algorithm>
#include <cmath>

#include "app/game/DeskLooks.h"

namespace quillory {
namespace {

void Put(engine::Texture& tex, int x, int y, engine::Color c) {
    if (x < 0 || y < 0 || x >= tex.Width() || y >= tex.Height()) return;
    const engine::Color32 rgba = engine::ToColor32(c);
    std::uint8_t* p = tex.Data() + static_cast<std::size_t>(y * tex.Width() + x) * 4;
    p[0] = rgba.r;
    p[1] = rgba.g;
    p[2] = rgba.b;
    p[3] = rgba.a;
}

engine::Color Shade(engine::Color c, float f) {
    return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a};
}

// One part of the pen seen from the side, from `y0` up, `x` across from the pen's axis: lit from the
// left, a round part shades smoothly and a faceted one in flat bands, one per visible side.
void DrawPart(engine::Texture& tex, const PenPart& part, float y0, float pxPerUnit, engine::Color color,
              bool narrowUp) {
    const int cx = tex.Width() / 2;
    const int rows = static_cast<int>(std::lround(part.height * pxPerUnit));
    const bool cone = part.shape == PenShape::Cone;
    for (int j = 0; j < rows; ++j) {
        const float t = (static_cast<float>(j) + 0.5f) / static_cast<float>(rows);
        const float along = narrowUp ? t : 1.0f - t;
        const float r = part.radius * pxPerUnit * (cone ? 1.0f - along : 1.0f);
        for (int i = -static_cast<int>(r); i <= static_cast<int>(r); ++i) {
            float u = r > 0 ? static_cast<float>(i) / r : 0;  // -1 .. 1 across
            if (part.sides < 12) {
                const float bands = static_cast<float>(std::max(part.sides / 2, 2));
                u = (std::floor((u + 1) * 0.5f * bands) + 0.5f) / bands * 2 - 1;
            }
            const float light = 1.08f - 0.35f * (u + 1) * 0.5f - 0.18f * u * u;
            Put(tex, cx + i, tex.Height() - 1 - static_cast<int>(y0) - j, Shade(color, light));
        }
    }
}

}  // namespace

engine::SpritePtr DeskPreview(const DeskTheme& theme) {
    // 26 units of desk: enough of the pattern to tell themes apart, and a touch of the background.
    auto tex = DeskTexture(theme, 26.0f);
    const int w = tex->Width(), h = tex->Height();
    const int trayTop = h * 30 / 100;  // rows from the bottom
    for (int y = 0; y < trayTop; ++y)
        for (int x = 0; x < w; ++x) Put(*tex, x, h - 1 - y, Shade(theme.tray, y > trayTop - 5 ? 1.12f : 1.0f));
    tex->MarkAllDirty();
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr PenPreview(const PenStyle& style) {
    constexpr float PxPerUnit = 90.0f, TipHeight = 0.3f;
    const engine::Color paint{0.18f, 0.55f, 0.95f, 1}, body{0.13f, 0.42f, 0.80f, 1};
    auto tex = std::make_shared<engine::Texture>(96, 200, engine::Color32{0, 0, 0, 0});
    tex->name = "pen preview";
    const float top = TipHeight + style.body.height;
    const float tall = top + style.capLift + style.cap.height;
    const float y0 = (200.0f - tall * PxPerUnit) * 0.5f;
    DrawPart(*tex, {PenShape::Cone, style.body.sides, style.body.radius, TipHeight}, y0, PxPerUnit, paint, false);
    DrawPart(*tex, style.body, y0 + TipHeight * PxPerUnit, PxPerUnit, body, true);
    DrawPart(*tex, style.cap, y0 + (top + style.capLift) * PxPerUnit, PxPerUnit, style.capColor, true);
    tex->MarkAllDirty();
    return engine::Sprite::Whole(tex);
}

}  // namespace quillory
