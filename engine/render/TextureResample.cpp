/*
 * Scales a rectangle of a texture into an open rectangle of another by averaging the source area
 * under each output texel. Colours are summed multiplied by alpha and divided by the summed alpha,
 * while alpha itself is averaged over the area. An exact halving takes an integer path; other
 * ratios go through fractional coverage in doubles. Where all covered texels are transparent, both
 * paths write zero colour.
 */
#include "engine/render/TextureResample.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Exactly half a side: each texel from its four, in integers, with the same rounding as the general case.
void Halve(const Texture& image, const IntRect& from, const TexelRows& to) {
    const IntRect& out = to.Rect();
    for (int y = 0; y < out.h; ++y) {
        const std::uint8_t* low = image.Row(from.y + 2 * y).data() + static_cast<std::size_t>(from.x) * 4;
        const std::uint8_t* high =
            image.Row(from.y + 2 * y + 1).data() + static_cast<std::size_t>(from.x) * 4;
        std::uint8_t* texel = to.Row(y).data();
        for (int x = 0; x < out.w; ++x, low += 8, high += 8, texel += 4) {
            const std::uint8_t* four[4] = {low, low + 4, high, high + 4};
            const std::uint8_t a = low[3];
            if (a == low[7] && a == high[3] && a == high[7]) {
                // One alpha for all four (opaque, mostly): the weighted mean is the plain one.
                for (int c = 0; c < 3; ++c)
                    texel[c] = static_cast<std::uint8_t>(
                        a > 0 ? (unsigned{low[c]} + low[4 + c] + high[c] + high[4 + c] + 2) / 4 : 0);
                texel[3] = a;
                continue;
            }
            unsigned alpha = 0, sum[3] = {0, 0, 0};
            for (const std::uint8_t* p : four) {
                alpha += p[3];
                for (int c = 0; c < 3; ++c) sum[c] += unsigned{p[c]} * p[3];
            }
            // Adding half the divisor rounds to nearest. One texel of colour 200 and alpha 255
            // beside three transparent ones gives (2 * 51000 + 255) / 510 = 200, with alpha (255 +
            // 2) / 4 = 64.
            for (int c = 0; c < 3; ++c)
                texel[c] = static_cast<std::uint8_t>(alpha > 0 ? (2 * sum[c] + alpha) / (2 * alpha) : 0);
            texel[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
}

}  // namespace

void Resample(const Texture& image, const IntRect& from, const TexelRows& to) {
    const IntRect& out = to.Rect();
    // Both sides must be exactly double: 64 x 32 to 32 x 16 qualifies, 63 x 32 does not. `from`
    // must already lie inside the image, as neither path clips it.
    if (from.w == 2 * out.w && from.h == 2 * out.h) {
        Halve(image, from, to);
        return;
    }
    const double sx = static_cast<double>(from.w) / out.w, sy = static_cast<double>(from.h) / out.h;
    for (int y = 0; y < out.h; ++y) {
        const std::span<std::uint8_t> row = to.Row(y);
        // The span of source rows under this output row, as fractions. Going from 3 rows to 2, sy
        // is 1.5: row 0 covers 0 to 1.5, taking source row 0 whole and half of row 1.
        const double y0 = y * sy, y1 = y0 + sy;
        for (int x = 0; x < out.w; ++x) {
            const double x0 = x * sx, x1 = x0 + sx;
            double sum[4] = {0, 0, 0, 0}, weight = 0;
            // The upper bound is capped at the source height because rounding in y1 could
            // otherwise carry the loop one row past the end; the columns are capped likewise.
            for (int v = static_cast<int>(y0); v < std::min(static_cast<int>(std::ceil(y1)), from.h); ++v) {
                const double wy = std::min(y1, v + 1.0) - std::max(y0, static_cast<double>(v));
                const std::uint8_t* src = image.Row(from.y + v).data() + static_cast<std::size_t>(from.x) * 4;
                for (int u = static_cast<int>(x0); u < std::min(static_cast<int>(std::ceil(x1)), from.w);
                     ++u) {
                    const double w = wy * (std::min(x1, u + 1.0) - std::max(x0, static_cast<double>(u)));
                    const std::uint8_t* p = src + static_cast<std::size_t>(u) * 4;
                    const double a = w * p[3];
                    sum[0] += a * p[0];
                    sum[1] += a * p[1];
                    sum[2] += a * p[2];
                    sum[3] += a;
                    weight += w;
                }
            }
            std::uint8_t* texel = row.data() + static_cast<std::size_t>(x) * 4;
            for (int c = 0; c < 3; ++c)
                texel[c] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(sum[c] / sum[3]) : 0);
            // Divided by the coverage actually summed, so alpha stays a true mean even where the
            // cap trimmed the span.
            texel[3] = static_cast<std::uint8_t>(weight > 0 ? std::lround(sum[3] / weight) : 0);
        }
    }
}

// Stretches each axis by its own ratio, so the proportions are kept only if w and h keep them.
TexturePtr ScaledCopy(const Texture& image, int w, int h) {
    auto copy = std::make_shared<Texture>(w, h);
    copy->name = image.name;
    Resample(image, {0, 0, image.Width(), image.Height()}, copy->WriteAll());
    return copy;
}

}  // namespace engine
