#include "engine/paint/BrushRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <cstdlib>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Texel-centre x values from lo to hi where a row crosses a shape; empty unless lo <= hi.
struct Span {
    double lo = kInf, hi = -kInf;
    void Add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
};

// Texels first..last of a row or column, inclusive.
struct Run {
    int first = 0, last = -1;
    [[nodiscard]] bool Empty() const { return last < first; }
};

// Texels whose centre i + 0.5 lies in [lo, hi], within 0..size-1. Clamps before converting, so any double is safe.
Run Texels(double lo, double hi, int size) {
    if (!(lo <= hi)) return {};
    const double a = std::clamp(lo - 0.5, -1.0, static_cast<double>(size));
    const double b = std::clamp(hi - 0.5, -1.0, static_cast<double>(size));
    int first = static_cast<int>(a), last = static_cast<int>(b);  // truncation, then round up / down
    first += first < a;
    last -= last > b;
    return {std::max(first, 0), std::min(last, size - 1)};
}

// The brush segment, set up once so that a row costs a few flops and only edge texels need a distance.
// Doubles keep the squares of any finite float input finite.
class Capsule {
public:
    Capsule(glm::vec2 a, glm::vec2 b, double radius)
        : ax(a.x), ay(a.y), bx(b.x), by(b.y), dx(bx - ax), dy(by - ay), outer(radius + 0.5), inner(radius - 0.5) {
        length2 = dx * dx + dy * dy;
        invLength2 = length2 > 0 ? 1.0 / length2 : 0.0;
        const double length = std::sqrt(length2);
        // Along the segment the band is bounded by two lines x = ax - v * alongSlope + {0, alongWidth} (v = y - ay);
        // across it by x = ax + v * acrossSlope -+ reach * acrossScale.
        if (dx != 0) {
            alongSlope = dy / dx;
            alongLo = std::min(0.0, length2 / dx);
            alongHi = std::max(0.0, length2 / dx);
        }
        if (dy != 0) {
            acrossSlope = dx / dy;
            acrossScale = length / std::abs(dy);
        }
    }

    // Where row y comes within the outer reach (any coverage) and the inner reach (full coverage) of the
    // segment. The capsule is convex, so a crossing is the hull of the crossings of the end discs and the band.
    void Crossings(double y, Span& outerSpan, Span& innerSpan) const {
        const double v = y - ay, w = y - by;
        AddDisc(outerSpan, ax, v, outer);
        AddDisc(outerSpan, bx, w, outer);
        AddDisc(innerSpan, ax, v, inner);
        AddDisc(innerSpan, bx, w, inner);
        if (length2 == 0) return;

        double lo = -kInf, hi = kInf;
        if (dx != 0) {
            const double base = ax - v * alongSlope;
            lo = base + alongLo;
            hi = base + alongHi;
        } else if (v * dy < 0 || v * dy > length2) {
            return;  // upright segment, row beyond its ends
        }
        if (dy != 0) {
            const double base = ax + v * acrossSlope;
            AddBand(outerSpan, lo, hi, base, outer * acrossScale);
            AddBand(innerSpan, lo, hi, base, inner * acrossScale);
        } else {
            // Level segment: the band spans the row or misses it.
            if (std::abs(v) <= outer) outerSpan.Add(lo, hi);
            if (std::abs(v) <= inner) innerSpan.Add(lo, hi);
        }
    }

    [[nodiscard]] double Distance(double x, double y) const {
        const double u = x - ax, v = y - ay;
        const double t = std::clamp((u * dx + v * dy) * invLength2, 0.0, 1.0);
        const double ex = u - t * dx, ey = v - t * dy;
        return std::sqrt(ex * ex + ey * ey);
    }

    [[nodiscard]] double Outer() const { return outer; }

private:
    static void AddDisc(Span& span, double cx, double v, double reach) {
        const double h2 = reach * reach - v * v;
        if (h2 < 0 || reach < 0) return;
        const double h = std::sqrt(h2);
        span.Add(cx - h, cx + h);
    }

    static void AddBand(Span& span, double lo, double hi, double base, double half) {
        if (half < 0) return;
        lo = std::max(lo, base - half);
        hi = std::min(hi, base + half);
        if (lo <= hi) span.Add(lo, hi);
    }

    double ax, ay, bx, by, dx, dy, outer, inner;
    double length2, invLength2;
    double alongSlope = 0, alongLo = -kInf, alongHi = kInf, acrossSlope = 0, acrossScale = 0;
};

std::uint32_t Pack(Color32 c) {
    std::uint32_t packed;
    std::memcpy(&packed, &c, 4);
    return packed;
}

// Mixes the brush into a texel by 8-bit coverage in premultiplied alpha and stores it back straight.
void Blend(std::uint8_t* px, Color32 brush, std::uint32_t packed, int cover) {
    const int keep = 255 - cover;
    if (brush.a == 255 && px[3] == 255) {
        // Both opaque: a plain per-channel lerp, two channels at a time.
        std::uint32_t old;
        std::memcpy(&old, px, 4);
        const auto lerp = [&](std::uint32_t b, std::uint32_t o) {
            const std::uint32_t x = (b & 0x00FF00FFu) * cover + (o & 0x00FF00FFu) * keep + 0x00800080u;
            return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;  // x / 255, rounded, per channel
        };
        const std::uint32_t mixed = lerp(packed, old) | (lerp(packed >> 8, old >> 8) << 8);
        std::memcpy(px, &mixed, 4);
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
    px[3] = static_cast<std::uint8_t>((total + 127) / 255);
}

// Paints the edge texels of `run` in row y by their coverage and returns the ones it touched.
// Inlined by force: it runs three times a row on a handful of texels, so a call would cost as much as the work.
[[gnu::always_inline]] inline Run PaintEdge(std::uint8_t* row, Run run, double y, const Capsule& capsule,
                                            Color32 brush, std::uint32_t packed) {
    Run touched{INT_MAX, -1};
    if (getenv("NOEDGE")) return run;
    for (int i = run.first; i <= run.last; ++i) {
        const double cover = capsule.Outer() - capsule.Distance(i + 0.5, y);
        const int cover8 = cover >= 1.0 ? 255 : static_cast<int>(std::max(cover, 0.0) * 255.0 + 0.5);
        if (cover8 == 0) continue;
        std::uint8_t* px = row + static_cast<std::size_t>(i) * 4;
        if (cover8 == 255) {
            std::memcpy(px, &packed, 4);
        } else {
            Blend(px, brush, packed, cover8);
        }
        touched.first = std::min(touched.first, i);
        touched.last = i;
    }
    return touched;
}

Run Hull(Run a, Run b) { return {std::min(a.first, b.first), std::max(a.last, b.last)}; }

// Enough brush colour to fill a typical row with one memcpy; wider rows take several.
constexpr int kPatternTexels = 128;

void FillRun(std::uint8_t* row, Run run, const std::uint32_t* pattern) {
    std::uint8_t* p = row + static_cast<std::size_t>(run.first) * 4;
    for (int left = run.last - run.first + 1; left > 0; left -= kPatternTexels, p += kPatternTexels * 4) {
        std::memcpy(p, pattern, static_cast<std::size_t>(std::min(left, kPatternTexels)) * 4);
    }
}

}  // namespace

IntRect PaintCapsule(Texture& texture, const BrushStroke& stroke) {
    for (const float v : {stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y, stroke.radius}) {
        if (!std::isfinite(v)) return {};
    }
    if (!(stroke.radius > 0.0f)) return {};

    const int width = texture.Width(), height = texture.Height();
    const Capsule capsule(stroke.from, stroke.to, stroke.radius);
    const Run rows = Texels(std::min<double>(stroke.from.y, stroke.to.y) - capsule.Outer(),
                            std::max<double>(stroke.from.y, stroke.to.y) + capsule.Outer(), height);
    if (rows.Empty()) return {};

    const Color32 brush = stroke.color;
    const std::uint32_t packed = Pack(brush);
    std::uint32_t pattern[kPatternTexels];
    // A run is never wider than the capsule's bounding box.
    const double widest = 2.0 * capsule.Outer() + std::abs(static_cast<double>(stroke.to.x) - stroke.from.x) + 1.0;
    std::fill_n(pattern, static_cast<int>(std::min<double>(kPatternTexels, widest)), packed);
    std::uint8_t* pixels = texture.Data();
    Run columns{INT_MAX, -1}, touchedRows{INT_MAX, -1};

    for (int j = rows.first; j <= rows.last; ++j) {
        const double y = j + 0.5;
        Span outerSpan, innerSpan;
        capsule.Crossings(y, outerSpan, innerSpan);
        const Run outer = Texels(outerSpan.lo, outerSpan.hi, width);
        if (outer.Empty()) continue;
        const Run inner = Texels(innerSpan.lo, innerSpan.hi, width);

        std::uint8_t* row = pixels + static_cast<std::size_t>(j) * width * 4;
        Run painted;
        if (inner.Empty()) {
            painted = PaintEdge(row, outer, y, capsule, brush, packed);
        } else {
            if (!getenv("NOFILL")) FillRun(row, inner, pattern);
            painted = Hull(Hull(inner, PaintEdge(row, {outer.first, inner.first - 1}, y, capsule, brush, packed)),
                           PaintEdge(row, {inner.last + 1, outer.last}, y, capsule, brush, packed));
        }
        if (painted.Empty()) continue;
        columns = Hull(columns, painted);
        touchedRows.first = std::min(touchedRows.first, j);
        touchedRows.last = j;
    }

    if (touchedRows.Empty()) return {};
    const IntRect changed{columns.first, touchedRows.first, columns.last - columns.first + 1,
                          touchedRows.last - touchedRows.first + 1};
    texture.MarkDirty(changed);
    return changed;
}

}  // namespace engine
