#include "engine/paint/BrushRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Texel-centre x values from lo to hi where a row crosses a shape; empty when lo > hi.
struct Span {
    double lo = kInf, hi = -kInf;
    void Add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
};

// Texel columns first..last, inclusive.
struct Run {
    int first = 0, last = -1;
    [[nodiscard]] bool Empty() const { return last < first; }
};

// Narrows [lo, hi] to the u where a <= u * k + m <= b. invK is 1 / k and is not used when k is 0.
void Narrow(double& lo, double& hi, double k, double invK, double m, double a, double b) {
    if (k > 0) {
        lo = std::max(lo, (a - m) * invK);
        hi = std::min(hi, (b - m) * invK);
    } else if (k < 0) {
        lo = std::max(lo, (b - m) * invK);
        hi = std::min(hi, (a - m) * invK);
    } else if (m < a || m > b) {
        lo = kInf;
        hi = -kInf;
    }
}

// The brush segment, set up once so that a row costs a few flops. Doubles keep squares of any float input finite.
class Segment {
public:
    Segment(glm::vec2 a, glm::vec2 b) : ax(a.x), ay(a.y), bx(b.x), by(b.y), dx(bx - ax), dy(by - ay) {
        length2 = dx * dx + dy * dy;
        length = std::sqrt(length2);
        invLength2 = length2 > 0 ? 1.0 / length2 : 0.0;
        invDx = dx != 0 ? 1.0 / dx : 0.0;
        invDy = dy != 0 ? 1.0 / dy : 0.0;
    }

    // Where the line at height y comes within `reach` of the segment: the capsule is convex, so its
    // crossing is the hull of the crossings of the two end discs and of the band between them.
    [[nodiscard]] Span Crossing(double y, double reach) const {
        Span span;
        if (reach < 0) return span;
        const double reach2 = reach * reach;
        const double v = y - ay, w = y - by;
        if (v * v <= reach2) {
            const double h = std::sqrt(reach2 - v * v);
            span.Add(ax - h, ax + h);
        }
        if (w * w <= reach2) {
            const double h = std::sqrt(reach2 - w * w);
            span.Add(bx - h, bx + h);
        }
        if (length2 > 0) {
            // With u = x - ax: the projection lands on the segment, and the perpendicular distance is in reach.
            double lo = -kInf, hi = kInf;
            Narrow(lo, hi, dx, invDx, v * dy, 0.0, length2);
            Narrow(lo, hi, dy, invDy, -v * dx, -reach * length, reach * length);
            if (lo <= hi) span.Add(ax + lo, ax + hi);
        }
        return span;
    }

    [[nodiscard]] double Distance(double x, double y) const {
        const double u = x - ax, v = y - ay;
        const double t = std::clamp((u * dx + v * dy) * invLength2, 0.0, 1.0);
        const double ex = u - t * dx, ey = v - t * dy;
        return std::sqrt(ex * ex + ey * ey);
    }

private:
    double ax, ay, bx, by, dx, dy;
    double length2, length, invLength2, invDx, invDy;
};

// Texels whose centre i + 0.5 lies in [lo, hi], within 0..size-1. Clamps before converting, so any double is safe.
Run Texels(double lo, double hi, int size) {
    if (!(lo <= hi)) return {};
    const double first = std::ceil(std::clamp(lo - 0.5, -1.0, static_cast<double>(size)));
    const double last = std::floor(std::clamp(hi - 0.5, -1.0, static_cast<double>(size)));
    return {std::max(static_cast<int>(first), 0), std::min(static_cast<int>(last), size - 1)};
}

int Div255(int x) { return (x + 127) / 255; }

// Mixes the brush into a texel by 8-bit coverage in premultiplied alpha, stored back straight.
void Blend(std::uint8_t* px, Color32 brush, int cover) {
    const int keep = 255 - cover;
    if (brush.a == 255 && px[3] == 255) {
        px[0] = static_cast<std::uint8_t>(Div255(brush.r * cover + px[0] * keep));
        px[1] = static_cast<std::uint8_t>(Div255(brush.g * cover + px[1] * keep));
        px[2] = static_cast<std::uint8_t>(Div255(brush.b * cover + px[2] * keep));
        return;
    }
    const int brushWeight = brush.a * cover, oldWeight = px[3] * keep, total = brushWeight + oldWeight;
    if (total == 0) return;  // clear onto clear stays clear
    const auto mix = [&](int b, int old) {
        return static_cast<std::uint8_t>((b * brushWeight + old * oldWeight + total / 2) / total);
    };
    px[0] = mix(brush.r, px[0]);
    px[1] = mix(brush.g, px[1]);
    px[2] = mix(brush.b, px[2]);
    px[3] = static_cast<std::uint8_t>(Div255(total));
}

void FillRun(std::uint8_t* row, Run run, std::uint32_t packed) {
    std::uint8_t* p = row + static_cast<std::size_t>(run.first) * 4;
    for (int i = run.first; i <= run.last; ++i, p += 4) std::memcpy(p, &packed, 4);
}

}  // namespace

IntRect PaintCapsule(Texture& texture, const BrushStroke& stroke) {
    for (const float v : {stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y, stroke.radius}) {
        if (!std::isfinite(v)) return {};
    }
    if (!(stroke.radius > 0.0f)) return {};

    const int width = texture.Width(), height = texture.Height();
    const double radius = stroke.radius;
    const double outerReach = radius + 0.5, innerReach = radius - 0.5;
    const Segment segment(stroke.from, stroke.to);
    const Run rows = Texels(std::min<double>(stroke.from.y, stroke.to.y) - outerReach,
                            std::max<double>(stroke.from.y, stroke.to.y) + outerReach, height);

    const Color32 brush = stroke.color;
    std::uint32_t packed;
    std::memcpy(&packed, &brush, 4);
    std::uint8_t* pixels = texture.Data();
    int x0 = INT_MAX, x1 = -1, y0 = INT_MAX, y1 = -1;

    for (int j = rows.first; j <= rows.last; ++j) {
        const double y = j + 0.5;
        const Span outerSpan = segment.Crossing(y, outerReach);
        const Run outer = Texels(outerSpan.lo, outerSpan.hi, width);
        if (outer.Empty()) continue;
        const Span innerSpan = segment.Crossing(y, innerReach);
        const Run inner = Texels(innerSpan.lo, innerSpan.hi, width);

        std::uint8_t* row = pixels + static_cast<std::size_t>(j) * width * 4;
        int left = INT_MAX, right = -1;
        // Only the edge band needs a distance; coverage falls from 1 to 0 across one texel.
        const auto edge = [&](int first, int last) {
            for (int i = first; i <= last; ++i) {
                const double cover = outerReach - segment.Distance(i + 0.5, y);
                if (cover <= 0.0) continue;
                const int cover8 = cover >= 1.0 ? 255 : static_cast<int>(cover * 255.0 + 0.5);
                if (cover8 == 0) continue;
                std::uint8_t* px = row + static_cast<std::size_t>(i) * 4;
                if (cover8 == 255) {
                    std::memcpy(px, &packed, 4);
                } else {
                    Blend(px, brush, cover8);
                }
                left = std::min(left, i);
                right = std::max(right, i);
            }
        };
        if (inner.Empty()) {
            edge(outer.first, outer.last);
        } else {
            edge(outer.first, inner.first - 1);
            FillRun(row, inner, packed);
            left = std::min(left, inner.first);
            right = std::max(right, inner.last);
            edge(inner.last + 1, outer.last);
        }
        if (right < left) continue;
        x0 = std::min(x0, left);
        x1 = std::max(x1, right);
        y0 = std::min(y0, j);
        y1 = j;
    }

    if (y1 < 0) return {};
    const IntRect changed{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    texture.MarkDirty(changed);
    return changed;
}

}  // namespace engine
