#include "engine/render/TextureResample.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Resample(const Texture& image, const IntRect& from, const TexelRows& to) {
    const IntRect& out = to.Rect();
    const double sx = static_cast<double>(from.w) / out.w, sy = static_cast<double>(from.h) / out.h;
    for (int y = 0; y < out.h; ++y) {
        const std::span<std::uint8_t> row = to.Row(y);
        const double y0 = y * sy, y1 = y0 + sy;
        for (int x = 0; x < out.w; ++x) {
            const double x0 = x * sx, x1 = x0 + sx;
            double sum[4] = {0, 0, 0, 0}, weight = 0;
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
            texel[3] = static_cast<std::uint8_t>(weight > 0 ? std::lround(sum[3] / weight) : 0);
        }
    }
}

TexturePtr ScaledCopy(const Texture& image, int w, int h) {
    auto copy = std::make_shared<Texture>(w, h);
    copy->name = image.name;
    Resample(image, {0, 0, image.Width(), image.Height()}, copy->WriteAll());
    return copy;
}

}  // namespace engine
