#include "app/game/ShopPreviews.h"

#include <algorithm>
#include <cmath>

#include "app/game/DeskLooks.h"

namespace quillory {
namespace {

// Writes one texel of `rows`, in the rectangle's own coordinates; outside it, nothing.
void Put(const engine::TexelRows& rows, int x, int y, engine::Color c) {
    if (x < 0 || y < 0 || x >= rows.Rect().w || y >= rows.Rect().h) return;
    rows.Put(x, y, engine::ToColor32(c));
}

engine::Color Shade(engine::Color c, float f) {
    return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a};
}

// A part's half-width `at` (0..1 of its length, from its base), and whether it is faceted.
float HalfWidth(const PenPart& part, float at) {
    return part.shape == PenShape::Cone ? part.radius * (1.0f - at) : part.radius;
}

// Lit from above: a round part shades smoothly, a faceted one in flat bands, one per side facing us.
engine::Color Lit(engine::Color c, const PenPart& part, float across) {
    float u = across;  // -1 .. 1
    if (part.sides < 12) {
        const float bands = static_cast<float>(std::max(part.sides / 2, 2));
        u = (std::floor((u + 1) * 0.5f * bands) + 0.5f) / bands * 2 - 1;
    }
    return Shade(c, 0.78f + 0.3f * (u + 1) * 0.5f - 0.12f * u * u);
}

}  // namespace

engine::SpritePtr DeskPreview(const DeskTheme& theme) {
    // 26 units of desk: enough of the pattern to tell themes apart, and a touch of the background.
    auto tex = DeskTexture(theme, 26.0f);
    const int w = tex->Width(), h = tex->Height();
    const int trayTop = h * 30 / 100;  // rows from the bottom (row 0)
    const engine::TexelRows tray = tex->Write({0, 0, w, trayTop});
    for (int y = 0; y < trayTop; ++y)
        for (int x = 0; x < w; ++x) Put(tray, x, y, Shade(theme.tray, y > trayTop - 5 ? 1.12f : 1.0f));
    return engine::Sprite::Whole(tex);
}

engine::SpritePtr PenPreview(const PenStyle& style) {
    constexpr int Side = 160;
    constexpr float TipHeight = 0.3f;
    const engine::Color paint{0.18f, 0.55f, 0.95f, 1}, body{0.13f, 0.42f, 0.80f, 1};
    auto tex = std::make_shared<engine::Texture>(Side, Side, engine::Color32{0, 0, 0, 0});
    tex->name = "pen preview";
    const float top = TipHeight + style.body.height, capFrom = top + style.capLift;
    const float length = capFrom + style.cap.height;
    // Every style at one scale, so that their sizes compare: two units fill the diagonal.
    const float pxPerUnit = static_cast<float>(Side) * 1.30f / 2.0f;
    const float half = static_cast<float>(Side) * 0.5f;
    const PenPart tip{PenShape::Cone, style.body.sides, style.body.radius, TipHeight};
    const engine::TexelRows rows = tex->WriteAll();
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // Along the pen from its tip (lower left) to its cap (upper right), and across it.
            const float dx = (static_cast<float>(x) + 0.5f - half) / pxPerUnit;
            const float dy = (static_cast<float>(y) + 0.5f - half) / pxPerUnit;
            const float along = (dx + dy) * 0.7071f + length * 0.5f, across = (dy - dx) * 0.7071f;
            const auto paint_ = [&](const PenPart& part, float from, engine::Color c) {
                if (along < from || along > from + part.height) return false;
                const float r = HalfWidth(part, (along - from) / part.height);
                if (std::abs(across) > r) return false;
                Put(rows, x, y, Lit(c, part, across / r));  // row 0 is the bottom
                return true;
            };
            if (paint_(style.cap, capFrom, style.capColor)) continue;
            if (paint_(style.body, TipHeight, body)) continue;
            // The tip narrows to its point at the pen's start.
            if (along >= 0 && along < TipHeight) {
                const float r = style.body.radius * along / TipHeight;
                if (std::abs(across) <= r) Put(rows, x, y, Lit(paint, tip, r > 0 ? across / r : 0));
            }
        }
    return engine::Sprite::Whole(tex);
}

}  // namespace quillory
