#include "engine/paint/BrushRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Coverage below half a step of 8 bits leaves a texel unchanged, so the painted area stops this far inside
// the outer edge of the falloff: every texel it holds changes, which keeps the dirty rectangle exact.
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

// The left boundary of the points within `reach` of segment ab, as a function of height. Going up, it
// follows the circle round the lower end, then the straight side, then the circle round the upper end.
class LeftSide {
public:
    LeftSide(double ax, double ay, double bx, double by, double reach) : reach2(reach * reach) {
        if (ay > by || (ay == by && ax > bx)) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        lowX = ax, lowY = ay, highX = bx, highY = by;
        bottom = ay - reach;
        top = by + reach;
        const double dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
        if (length > 0) {
            // Where the straight side touches each circle: reach along the normal pointing left.
            lineX = ax - reach * dy / length;
            lineFrom = ay + reach * dx / length;
            lineTo = lineFrom + dy;
            slope = dy > 0 ? dx / dy : 0.0;
        } else {
            lineFrom = lineTo = ay;
        }
    }

    [[nodiscard]] bool Spans(double y) const { return y >= bottom && y <= top; }

    // Only for heights it spans.
    [[gnu::always_inline]] [[nodiscard]] double At(double y) const {
        if (y <= lineFrom) return lowX - std::sqrt(std::max(reach2 - (y - lowY) * (y - lowY), 0.0));
        if (y <= lineTo) return lineX + (y - lineFrom) * slope;
        return highX - std::sqrt(std::max(reach2 - (y - highY) * (y - highY), 0.0));
    }

private:
    double reach2, lowX = 0, lowY = 0, highX = 0, highY = 0, bottom = 0, top = 0;
    double lineX = 0, lineFrom = 0, lineTo = 0, slope = 0;
};

// Both sides of the band within `reach` of the segment; the right side is the left side of the mirror image.
class Band {
public:
    Band(glm::vec2 a, glm::vec2 b, double reach)
        : left(a.x, a.y, b.x, b.y, reach),
          mirroredRight(-static_cast<double>(a.x), a.y, -static_cast<double>(b.x), b.y, reach),
          present(reach >= 0) {}

    // The centre x range of row y inside the band; lo > hi when the row misses it.
    [[gnu::always_inline]] void Row(double y, double& lo, double& hi) const {
        if (!present || !left.Spans(y)) {
            lo = kInf;
            hi = -kInf;
            return;
        }
        lo = left.At(y);
        hi = -mirroredRight.At(y);
    }

private:
    LeftSide left, mirroredRight;
    bool present;
};

// The distance to the brush segment, for the coverage of edge texels.
class Segment {
public:
    Segment(glm::vec2 a, glm::vec2 b, double radius)
        : ax(a.x),
          ay(a.y),
          dx(static_cast<double>(b.x) - a.x),
          dy(static_cast<double>(b.y) - a.y),
          outer(radius + 0.5) {
        const double length2 = dx * dx + dy * dy;
        invLength2 = length2 > 0 ? 1.0 / length2 : 0.0;
    }

    // Coverage in 0..255 of the texel centred at (x, y): 1 within radius - 0.5, falling to 0 at radius + 0.5.
    [[gnu::always_inline]] [[nodiscard]] int Cover8(double x, double y) const {
        const double u = x - ax, v = y - ay;
        const double t = std::min(std::max((u * dx + v * dy) * invLength2, 0.0), 1.0);
        const double ex = u - t * dx, ey = v - t * dy;
        const double cover = std::min(std::max(outer - std::sqrt(ex * ex + ey * ey), 0.0), 1.0);
        return static_cast<int>(cover * 255.0 + 0.5);
    }

private:
    double ax, ay, dx, dy, outer, invLength2;
};

// One row's share of the capsule: `painted` texels change, the `full` ones within become the brush colour.
struct RowRuns {
    int y;
    Run painted, full;
};

// Mixes the brush into a texel by 8-bit coverage in premultiplied alpha and stores it back straight.
[[gnu::noinline]] void BlendTranslucent(std::uint8_t* px, Color32 brush, int cover) {
    const int brushWeight = brush.a * cover, oldWeight = px[3] * (255 - cover),
              total = brushWeight + oldWeight;
    if (total == 0) return;  // clear onto clear stays clear
    const auto mix = [&](int b, int old) {
        return static_cast<std::uint8_t>((b * brushWeight + old * oldWeight + total / 2) / total);
    };
    px[0] = mix(brush.r, px[0]);
    px[1] = mix(brush.g, px[1]);
    px[2] = mix(brush.b, px[2]);
    px[3] = static_cast<std::uint8_t>((total + 127) / 255);
}

// A texel's four channels spread into 16-bit lanes of one word, so one multiply scales them all.
[[gnu::always_inline]] inline std::uint64_t Spread(std::uint32_t c) {
    return (c & 0x00FF00FFu) | static_cast<std::uint64_t>(c & 0xFF00FF00u) << 24;
}

[[gnu::always_inline]] inline std::uint32_t Gather(std::uint64_t lanes) {
    return static_cast<std::uint32_t>((lanes & 0x00FF00FFu) | ((lanes >> 24) & 0xFF00FF00u));
}

// With brush and texel opaque the mix is a per-channel lerp; exact at cover 0 and 255.
[[gnu::always_inline]] inline std::uint32_t LerpOpaque(std::uint64_t brush, std::uint32_t old,
                                                       std::uint64_t cover) {
    constexpr std::uint64_t kLow = 0x00FF00FF00FF00FFull;
    const std::uint64_t x = brush * cover + Spread(old) * (255 - cover) + 0x0080008000800080ull;
    return Gather(((x + ((x >> 8) & kLow)) >> 8) & kLow);  // x / 255, rounded, per lane
}

[[gnu::always_inline]] inline void PaintEdge(std::uint8_t* row, int first, int last, double y,
                                             const Segment& segment, Color32 brush, std::uint32_t packed) {
    for (int i = first; i <= last; ++i) {
        std::uint8_t* px = row + static_cast<std::size_t>(i) * 4;
        std::uint32_t old;
        std::memcpy(&old, px, 4);
        // Brush over brush stays brush. A pen moving a few texels a frame lays much of each edge over the
        // stroke it has just painted, so this skips a good share of the distances.
        if (old == packed) continue;
        const int cover = segment.Cover8(i + 0.5, y);
        if (brush.a == 255 && px[3] == 255) {
            const std::uint32_t mixed = LerpOpaque(Spread(packed), old, static_cast<std::uint64_t>(cover));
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
    // Eight texels a step, then at most two stores of four; the last may overlap, which is harmless here.
    const std::uint64_t two = packed | static_cast<std::uint64_t>(packed) << 32;
    const std::uint64_t four[2] = {two, two};
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::memcpy(p + i * 4, four, 16);
        std::memcpy(p + i * 4 + 16, four, 16);
    }
    if (i + 4 <= count) std::memcpy(p + i * 4, four, 16);
    std::memcpy(p + (count - 4) * 4, four, 16);
}

// Asks for a run's cache lines ahead of use: set up a batch of rows, and their lines arrive while the rest of
// the batch is set up. Pays off on long strokes, which reach rows far from those just painted. Only both
// ends: the lines between follow by themselves once the row's first is asked for, and a request per line
// cost more than it saved.
[[gnu::always_inline]] inline void Prefetch(const std::uint8_t* row, Run run) {
    const std::uint8_t* begin = row + static_cast<std::size_t>(run.first) * 4;
    __builtin_prefetch(begin, 1);
    __builtin_prefetch(begin + static_cast<std::size_t>(run.last - run.first) * 4, 1);
}

}  // namespace

IntRect PaintCapsule(Texture& texture, const BrushStroke& stroke) {
    for (const float v : {stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y, stroke.radius}) {
        if (!std::isfinite(v)) return {};
    }
    if (!(stroke.radius > 0.0f)) return {};

    const int width = texture.Width(), height = texture.Height();
    const double radius = stroke.radius;
    const Band painting(stroke.from, stroke.to, radius + 0.5 - kInvisible),
        full(stroke.from, stroke.to, radius - 0.5);
    const Segment segment(stroke.from, stroke.to, radius);
    const Run rows = Texels(std::min(stroke.from.y, stroke.to.y) - radius - 0.5,
                            std::max(stroke.from.y, stroke.to.y) + radius + 0.5, height);
    const Color32 brush = stroke.color;
    std::uint32_t packed;
    std::memcpy(&packed, &brush, 4);
    const Run reach = Texels(std::min(stroke.from.x, stroke.to.x) - radius - 0.5,
                             std::max(stroke.from.x, stroke.to.x) + radius + 0.5, width);
    if (rows.Empty() || reach.Empty()) return {};
    // Every texel the capsule may touch lies in this box; what it did touch is marked when the edit ends.
    TexelEdit box =
        texture.Edit({reach.first, rows.first, reach.last - reach.first + 1, rows.last - rows.first + 1});
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::uint8_t* pixels = box.Row(0).data() - static_cast<std::size_t>(rows.first) * stride -
                           static_cast<std::size_t>(reach.first) * 4;
    Run columns{width, -1}, touchedRows{height, -1};

    for (int start = rows.first; start <= rows.last; start += kBatchRows) {
        RowRuns batch[kBatchRows];
        int count = 0;
        for (int j = start; j <= std::min(rows.last, start + kBatchRows - 1); ++j) {
            double lo, hi;
            painting.Row(j + 0.5, lo, hi);
            const Run painted = Texels(lo, hi, width);
            if (painted.Empty()) continue;
            full.Row(j + 0.5, lo, hi);
            Run inside = Texels(lo, hi, width);
            inside.first = std::max(inside.first, painted.first);
            inside.last = std::min(inside.last, painted.last);
            if (inside.Empty())
                inside = {painted.last + 1, painted.last};  // all edge: the left part is the row
            batch[count++] = {j, painted, inside};
            Prefetch(pixels + j * stride, painted);
            columns = {std::min(columns.first, painted.first), std::max(columns.last, painted.last)};
            touchedRows = {std::min(touchedRows.first, j), j};
        }
        // Only the falloff needs a distance: coverage goes from 1 to 0 across one texel. Edged right after
        // its fill, a row's end lines are still in the nearest cache.
        for (int k = 0; k < count; ++k) {
            const RowRuns& r = batch[k];
            std::uint8_t* row = pixels + r.y * stride;
            FillRun(row, r.full, packed);
            PaintEdge(row, r.painted.first, r.full.first - 1, r.y + 0.5, segment, brush, packed);
            PaintEdge(row, r.full.last + 1, r.painted.last, r.y + 0.5, segment, brush, packed);
        }
    }

    if (touchedRows.Empty()) return {};
    const IntRect changed{columns.first, touchedRows.first, columns.last - columns.first + 1,
                          touchedRows.last - touchedRows.first + 1};
    box.Changed(changed);
    return changed;
}

}  // namespace engine
