#include "engine/paint/BrushRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Coverage below half a step of 8 bits leaves a texel unchanged, so the painted area stops this far inside the
// outer edge of the falloff: every texel it holds changes, which keeps the dirty rectangle exact.
constexpr double kInvisible = 0.5 / 255.0;
// Rows are set up, filled and edged in batches, so each pass is a short loop with few live values.
constexpr int kBatchRows = 64;

// Texels first..last of a row or column, inclusive.
struct Run {
    int first = 0, last = -1;
    [[nodiscard]] bool Empty() const { return last < first; }
};

// Texels whose centre i + 0.5 lies in [lo, hi], within 0..size-1. Clamps before converting, so any double is
// safe; on the clamped range a truncation is a floor, which spares a call to ceil or floor.
[[gnu::always_inline]] inline Run Texels(double lo, double hi, int size) {
    if (!(lo <= hi)) return {};
    const double top = size;
    lo = std::min(std::max(lo - 0.5, -1.0), top);
    hi = std::min(std::max(hi - 0.5, -1.0), top);
    const int first = size + 1 - static_cast<int>(top + 1.0 - lo);  // ceil(lo)
    const int last = static_cast<int>(hi + 1.0) - 1;                // floor(hi)
    return {std::max(first, 0), std::min(last, size - 1)};
}

// Centre x ranges where a row comes within two distances of the segment.
struct Crossing {
    double outerLo = kInf, outerHi = -kInf, innerLo = kInf, innerHi = -kInf;
    void AddOuter(double lo, double hi) {
        outerLo = std::min(outerLo, lo);
        outerHi = std::max(outerHi, hi);
    }
    void AddInner(double lo, double hi) {
        innerLo = std::min(innerLo, lo);
        innerHi = std::max(innerHi, hi);
    }
};

// The brush segment, set up once so that a row costs a few flops. Doubles keep the squares of any finite float
// input finite.
class Capsule {
public:
    Capsule(glm::vec2 a, glm::vec2 b, double radius)
        : ax(a.x), ay(a.y), bx(b.x), by(b.y), dx(bx - ax), dy(by - ay), outer(radius + 0.5) {
        const double visible = outer - kInvisible, inner = radius - 0.5;
        visible2 = visible * visible;
        inner2 = inner >= 0 ? inner * inner : -1.0;  // a brush thinner than a texel has no fully covered texels
        length2 = dx * dx + dy * dy;
        invLength2 = length2 > 0 ? 1.0 / length2 : 0.0;
        const double length = std::sqrt(length2);
        // With v = y - ay, the band along the segment lies between x = ax - v * alongSlope + alongLo and + alongHi,
        // and across it between x = ax + v * acrossSlope -+ half, where half = reach * length / |dy|.
        if (dx != 0) {
            alongSlope = dy / dx;
            alongLo = std::min(0.0, length2 / dx);
            alongHi = std::max(0.0, length2 / dx);
        }
        if (dy != 0) {
            acrossSlope = dx / dy;
            visibleHalf = visible * length / std::abs(dy);
            innerHalf = inner * length / std::abs(dy);
        }
    }

    [[nodiscard]] double Top() const { return std::max(ay, by) + outer; }
    [[nodiscard]] double Bottom() const { return std::min(ay, by) - outer; }

    // Where row y is painted at all (outer) and fully (inner). The capsule is convex, so a row's crossing is the
    // hull of the crossings of the two end discs and of the band between them.
    [[gnu::always_inline]] [[nodiscard]] Crossing Row(double y) const {
        Crossing c;
        const double v = y - ay, w = y - by;
        AddDisc(c, ax, v * v);
        AddDisc(c, bx, w * w);
        if (length2 == 0) return c;

        double lo = -kInf, hi = kInf;
        if (dx != 0) {
            const double base = ax - v * alongSlope;
            lo = base + alongLo;
            hi = base + alongHi;
        } else if (v * dy < 0 || v * dy > length2) {
            return c;  // upright segment, row beyond its ends
        }
        if (dy != 0) {
            const double base = ax + v * acrossSlope;
            const double oLo = std::max(lo, base - visibleHalf), oHi = std::min(hi, base + visibleHalf);
            if (oLo <= oHi) c.AddOuter(oLo, oHi);
            const double iLo = std::max(lo, base - innerHalf), iHi = std::min(hi, base + innerHalf);
            if (iLo <= iHi) c.AddInner(iLo, iHi);
        } else {
            // Level segment: the band spans the row between its ends, or misses it.
            if (v * v <= visible2) c.AddOuter(lo, hi);
            if (v * v <= inner2) c.AddInner(lo, hi);
        }
        return c;
    }

    // Coverage in 0..255 of the texel centred at (x, y), from its distance to the segment.
    [[gnu::always_inline]] [[nodiscard]] int Cover8(double x, double y) const {
        const double u = x - ax, v = y - ay;
        const double t = std::min(std::max((u * dx + v * dy) * invLength2, 0.0), 1.0);
        const double ex = u - t * dx, ey = v - t * dy;
        const double cover = std::min(std::max(outer - std::sqrt(ex * ex + ey * ey), 0.0), 1.0);
        return static_cast<int>(cover * 255.0 + 0.5);
    }

private:
    [[gnu::always_inline]] void AddDisc(Crossing& c, double cx, double v2) const {
        if (v2 > visible2) return;
        const double h = std::sqrt(visible2 - v2);
        c.AddOuter(cx - h, cx + h);
        if (v2 > inner2) return;
        const double k = std::sqrt(inner2 - v2);
        c.AddInner(cx - k, cx + k);
    }

    double ax, ay, bx, by, dx, dy, outer;
    double visible2, inner2, length2, invLength2;
    double alongSlope = 0, alongLo = -kInf, alongHi = kInf, acrossSlope = 0, visibleHalf = 0, innerHalf = 0;
};

// One row's share of the capsule: `painted` texels change, the `full` ones within become the brush colour.
struct RowRuns {
    int y;
    Run painted, full;
};

// Mixes the brush into a texel by 8-bit coverage in premultiplied alpha and stores it back straight.
[[gnu::noinline]] void BlendTranslucent(std::uint8_t* px, Color32 brush, int cover) {
    const int brushWeight = brush.a * cover, oldWeight = px[3] * (255 - cover), total = brushWeight + oldWeight;
    if (total == 0) return;  // clear onto clear stays clear
    const auto mix = [&](int b, int old) {
        return static_cast<std::uint8_t>((b * brushWeight + old * oldWeight + total / 2) / total);
    };
    px[0] = mix(brush.r, px[0]);
    px[1] = mix(brush.g, px[1]);
    px[2] = mix(brush.b, px[2]);
    px[3] = static_cast<std::uint8_t>((total + 127) / 255);
}

// With brush and texel opaque the mix is a per-channel lerp, two channels per multiply; exact at 0 and 255.
[[gnu::always_inline]] inline std::uint32_t LerpOpaque(std::uint32_t brush, std::uint32_t old, std::uint32_t cover) {
    const auto lerp = [cover](std::uint32_t b, std::uint32_t o) {
        const std::uint32_t x = (b & 0x00FF00FFu) * cover + (o & 0x00FF00FFu) * (255 - cover) + 0x00800080u;
        return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;  // x / 255, rounded, per channel
    };
    return lerp(brush, old) | lerp(brush >> 8, old >> 8) << 8;
}

[[gnu::always_inline]] inline void PaintEdge(std::uint8_t* row, int first, int last, double y, const Capsule& capsule,
                                             Color32 brush, std::uint32_t packed) {
    for (int i = first; i <= last; ++i) {
        const int cover = capsule.Cover8(i + 0.5, y);
        std::uint8_t* px = row + static_cast<std::size_t>(i) * 4;
        if (brush.a == 255 && px[3] == 255) {
            std::uint32_t old;
            std::memcpy(&old, px, 4);
            const std::uint32_t mixed = LerpOpaque(packed, old, static_cast<std::uint32_t>(cover));
            std::memcpy(px, &mixed, 4);
        } else {
            BlendTranslucent(px, brush, cover);
        }
    }
}

[[gnu::always_inline]] inline void FillRun(std::uint8_t* row, Run run, std::uint32_t packed) {
    std::uint8_t* p = row + static_cast<std::size_t>(run.first) * 4;
    const int count = run.last - run.first + 1;
    if (count < 4) {
        for (int i = 0; i < count; ++i) std::memcpy(p + i * 4, &packed, 4);
        return;
    }
    // Four texels a store; the last store may overlap the one before, which is harmless here.
    const std::uint64_t two = packed | static_cast<std::uint64_t>(packed) << 32;
    const std::uint64_t four[2] = {two, two};
    for (int i = 0; i + 4 < count; i += 4) std::memcpy(p + i * 4, four, 16);
    std::memcpy(p + (count - 4) * 4, four, 16);
}

}  // namespace

IntRect PaintCapsule(Texture& texture, const BrushStroke& stroke) {
    for (const float v : {stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y, stroke.radius}) {
        if (!std::isfinite(v)) return {};
    }
    if (!(stroke.radius > 0.0f)) return {};

    const int width = texture.Width(), height = texture.Height();
    const Capsule capsule(stroke.from, stroke.to, stroke.radius);
    const Run rows = Texels(capsule.Bottom(), capsule.Top(), height);
    const Color32 brush = stroke.color;
    std::uint32_t packed;
    std::memcpy(&packed, &brush, 4);
    std::uint8_t* pixels = texture.Data();
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    Run columns{width, -1}, touchedRows{height, -1};

    for (int start = rows.first; start <= rows.last; start += kBatchRows) {
        RowRuns batch[kBatchRows];
        int count = 0;
        for (int j = start; j <= std::min(rows.last, start + kBatchRows - 1); ++j) {
            const Crossing c = capsule.Row(j + 0.5);
            const Run painted = Texels(c.outerLo, c.outerHi, width);
            if (painted.Empty()) continue;
            Run full = Texels(c.innerLo, c.innerHi, width);
            full.first = std::max(full.first, painted.first);
            full.last = std::min(full.last, painted.last);
            if (full.Empty()) full = {painted.last + 1, painted.last};  // all edge: left part covers the row
            batch[count++] = {j, painted, full};
            columns = {std::min(columns.first, painted.first), std::max(columns.last, painted.last)};
            touchedRows = {std::min(touchedRows.first, j), j};
        }
        for (int k = 0; k < count; ++k) FillRun(pixels + batch[k].y * stride, batch[k].full, packed);
        // Only the falloff needs a distance: coverage goes from 1 to 0 across one texel.
        for (int k = 0; k < count; ++k) {
            const RowRuns& r = batch[k];
            std::uint8_t* row = pixels + r.y * stride;
            PaintEdge(row, r.painted.first, r.full.first - 1, r.y + 0.5, capsule, brush, packed);
            PaintEdge(row, r.full.last + 1, r.painted.last, r.y + 0.5, capsule, brush, packed);
        }
    }

    if (touchedRows.Empty()) return {};
    const IntRect changed{columns.first, touchedRows.first, columns.last - columns.first + 1,
                          touchedRows.last - touchedRows.first + 1};
    texture.MarkDirty(changed);
    return changed;
}

}  // namespace engine
