#include "engine/paint/BrushRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Coverage below half a step of 8 bits leaves a texel unchanged, so the painted area stops this far inside
// the outer edge of the falloff: every texel it holds changes, which keeps the dirty rectangle exact.
constexpr double kInvisible = 0.5 / 255.0;
// Rows are set up, filled and edged in batches, so each pass is a short loop with few live values.
constexpr int kBatchRows = 64;

// Two doubles worked on together: SSE2 where the target has it, else a plain pair. Both do the same IEEE
// operations in the same order as scalar code would, so each lane's result is the scalar one to the bit
// (min and max may differ in the sign of a zero, which nothing here can tell apart).
#if defined(__SSE2__)
struct Lanes {
    __m128d v;
    static Lanes Of(double first, double second) { return {_mm_set_pd(second, first)}; }
    static Lanes All(double x) { return {_mm_set1_pd(x)}; }
    friend Lanes operator+(Lanes a, Lanes b) { return {_mm_add_pd(a.v, b.v)}; }
    friend Lanes operator-(Lanes a, Lanes b) { return {_mm_sub_pd(a.v, b.v)}; }
    friend Lanes operator*(Lanes a, Lanes b) { return {_mm_mul_pd(a.v, b.v)}; }
    friend Lanes Min(Lanes a, Lanes b) { return {_mm_min_pd(a.v, b.v)}; }
    friend Lanes Max(Lanes a, Lanes b) { return {_mm_max_pd(a.v, b.v)}; }
    friend Lanes Sqrt(Lanes a) { return {_mm_sqrt_pd(a.v)}; }
    // Each lane of `then` where `mask` (a comparison's result) is set, else of `otherwise`.
    friend Lanes Select(Lanes mask, Lanes then, Lanes otherwise) {
        return {_mm_or_pd(_mm_and_pd(mask.v, then.v), _mm_andnot_pd(mask.v, otherwise.v))};
    }
    friend Lanes LessEqual(Lanes a, Lanes b) { return {_mm_cmple_pd(a.v, b.v)}; }
    friend Lanes Greater(Lanes a, Lanes b) { return {_mm_cmpgt_pd(a.v, b.v)}; }
    friend Lanes And(Lanes a, Lanes b) { return {_mm_and_pd(a.v, b.v)}; }
    // Of a mask: bit 0 set where the first lane is, bit 1 where the second is.
    [[nodiscard]] int Set() const { return _mm_movemask_pd(v); }
    // Truncated towards zero, for values well inside int's range.
    void Truncate(int& first, int& second) const {
        const __m128i t = _mm_cvttpd_epi32(v);
        first = _mm_cvtsi128_si32(t);
        second = _mm_cvtsi128_si32(_mm_shuffle_epi32(t, 1));
    }
};
#else
struct Lanes {
    double a, b;
    static Lanes Of(double first, double second) { return {first, second}; }
    static Lanes All(double x) { return {x, x}; }
    friend Lanes operator+(Lanes x, Lanes y) { return {x.a + y.a, x.b + y.b}; }
    friend Lanes operator-(Lanes x, Lanes y) { return {x.a - y.a, x.b - y.b}; }
    friend Lanes operator*(Lanes x, Lanes y) { return {x.a * y.a, x.b * y.b}; }
    friend Lanes Min(Lanes x, Lanes y) { return {std::min(x.a, y.a), std::min(x.b, y.b)}; }
    friend Lanes Max(Lanes x, Lanes y) { return {std::max(x.a, y.a), std::max(x.b, y.b)}; }
    friend Lanes Sqrt(Lanes x) { return {std::sqrt(x.a), std::sqrt(x.b)}; }
    // A mask lane is 1 where set, 0 where not.
    friend Lanes Select(Lanes mask, Lanes then, Lanes otherwise) {
        return {mask.a != 0 ? then.a : otherwise.a, mask.b != 0 ? then.b : otherwise.b};
    }
    friend Lanes LessEqual(Lanes x, Lanes y) { return {x.a <= y.a ? 1.0 : 0.0, x.b <= y.b ? 1.0 : 0.0}; }
    friend Lanes Greater(Lanes x, Lanes y) { return {x.a > y.a ? 1.0 : 0.0, x.b > y.b ? 1.0 : 0.0}; }
    friend Lanes And(Lanes x, Lanes y) {
        return {x.a != 0 && y.a != 0 ? 1.0 : 0.0, x.b != 0 && y.b != 0 ? 1.0 : 0.0};
    }
    [[nodiscard]] int Set() const { return (a != 0 ? 1 : 0) | (b != 0 ? 2 : 0); }
    void Truncate(int& first, int& second) const {
        first = static_cast<int>(a);
        second = static_cast<int>(b);
    }
};
#endif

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

// The left boundary of the points within `reach` of segment ab, as a function of height: where it leaves the
// circle round the lower end for the straight side, and that side for the circle round the upper end.
struct LeftSide {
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

    double reach2, lowX = 0, lowY = 0, highX = 0, highY = 0, bottom = 0, top = 0;
    double lineX = 0, lineFrom = 0, lineTo = 0, slope = 0;
};

// The left sides of two bands round one segment, the painted one and the full one, evaluated together.
class LeftSides {
public:
    LeftSides(const LeftSide& a, const LeftSide& b)
        : reach2(Lanes::Of(a.reach2, b.reach2)),
          lowX(Lanes::All(a.lowX)),
          lowY(Lanes::All(a.lowY)),
          highX(Lanes::All(a.highX)),
          highY(Lanes::All(a.highY)),
          bottom(Lanes::Of(a.bottom, b.bottom)),
          top(Lanes::Of(a.top, b.top)),
          lineX(Lanes::Of(a.lineX, b.lineX)),
          lineFrom(Lanes::Of(a.lineFrom, b.lineFrom)),
          lineTo(Lanes::Of(a.lineTo, b.lineTo)),
          slope(Lanes::All(a.slope)) {}

    // Where height y lies within each band.
    [[gnu::always_inline]] [[nodiscard]] Lanes Spans(Lanes y) const {
        return And(LessEqual(bottom, y), LessEqual(y, top));
    }

    // Going up: the circle round the lower end up to lineFrom, the straight side to lineTo, then the circle
    // round the upper end. Meaningful only where the band spans y.
    [[gnu::always_inline]] [[nodiscard]] Lanes At(Lanes y) const {
        const Lanes low = LessEqual(y, lineFrom);
        const Lanes onLine = And(Greater(y, lineFrom), LessEqual(y, lineTo));
        const Lanes line = lineX + (y - lineFrom) * slope;
        // Along a long segment's sides both lanes are straight for many rows: no square root there.
        if (onLine.Set() == 3) return line;
        const Lanes cx = Select(low, lowX, highX), dy = y - Select(low, lowY, highY);
        const Lanes circle = cx - Sqrt(Max(reach2 - dy * dy, Lanes::All(0.0)));
        return Select(onLine, line, circle);
    }

private:
    Lanes reach2, lowX, lowY, highX, highY, bottom, top, lineX, lineFrom, lineTo, slope;
};

// Both sides of two bands round the segment, within reaches `painted` and `full` of it; a right side is the
// left side of the mirror image.
class Bands {
public:
    Bands(glm::vec2 a, glm::vec2 b, double painted, double full)
        : left(LeftSide(a.x, a.y, b.x, b.y, painted), LeftSide(a.x, a.y, b.x, b.y, full)),
          mirroredRight(LeftSide(-static_cast<double>(a.x), a.y, -static_cast<double>(b.x), b.y, painted),
                        LeftSide(-static_cast<double>(a.x), a.y, -static_cast<double>(b.x), b.y, full)),
          present(LessEqual(Lanes::All(0.0), Lanes::Of(painted, full))) {}

    // Row y's texels within each band, from `size` columns.
    [[gnu::always_inline]] void Row(double y, int size, Run& painted, Run& full) const {
        const Lanes at = Lanes::All(y);
        const Lanes lo = left.At(at), hi = Lanes::All(0.0) - mirroredRight.At(at);
        const Lanes hit = And(And(present, left.Spans(at)), LessEqual(lo, hi));
        // As Texels, two lanes wide.
        const Lanes top = Lanes::All(size), below = Lanes::All(-1.0), half = Lanes::All(0.5),
                    one = Lanes::All(1.0);
        const Lanes from = Min(Max(lo - half, below), top), to = Min(Max(hi - half, below), top);
        int ceil0, ceil1, floor0, floor1;
        (top + one - from).Truncate(ceil0, ceil1);
        (to + one).Truncate(floor0, floor1);
        const int hits = hit.Set();
        painted = Pick((hits & 1) != 0, size + 1 - ceil0, floor0 - 1, size);
        full = Pick((hits & 2) != 0, size + 1 - ceil1, floor1 - 1, size);
    }

private:
    static Run Pick(bool hit, int first, int last, int size) {
        return hit ? Run{std::max(first, 0), std::min(last, size - 1)} : Run{};
    }
    LeftSides left, mirroredRight;
    Lanes present;  // a mask: the reach is not negative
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

    // Coverage in 0..255 of the texels centred at (x, y) and (x2, y): 1 within radius - 0.5, falling to 0 at
    // radius + 0.5. Two at a time, so one square root instruction serves both.
    [[gnu::always_inline]] void Cover8Pair(double x, double x2, double y, int& first, int& second) const {
        const Lanes zero = Lanes::All(0.0), one = Lanes::All(1.0), vx = Lanes::All(dx), vy = Lanes::All(dy);
        const Lanes u = Lanes::Of(x, x2) - Lanes::All(ax), v = Lanes::All(y - ay);
        const Lanes t = Min(Max((u * vx + v * vy) * Lanes::All(invLength2), zero), one);
        const Lanes ex = u - t * vx, ey = v - t * vy;
        const Lanes cover = Min(Max(Lanes::All(outer) - Sqrt(ex * ex + ey * ey), zero), one);
        (cover * Lanes::All(255.0) + Lanes::All(0.5)).Truncate(first, second);
    }

private:
    double ax, ay, dx, dy, outer, invLength2;
};

// One row's share of the capsule: `painted` texels change, the `full` ones within become the brush colour.
struct RowRuns {
    int y;
    Run painted, full;
};

// The brush mixed into a texel by 8-bit coverage in premultiplied alpha, stored back straight.
[[gnu::noinline]] std::uint32_t BlendTranslucent(std::uint32_t texel, Color32 brush, int cover) {
    std::uint8_t px[4];
    std::memcpy(px, &texel, 4);
    const int brushWeight = brush.a * cover, oldWeight = px[3] * (255 - cover),
              total = brushWeight + oldWeight;
    if (total == 0) return texel;  // clear onto clear stays clear
    const auto mix = [&](int b, int old) {
        return static_cast<std::uint8_t>((b * brushWeight + old * oldWeight + total / 2) / total);
    };
    px[0] = mix(brush.r, px[0]);
    px[1] = mix(brush.g, px[1]);
    px[2] = mix(brush.b, px[2]);
    px[3] = static_cast<std::uint8_t>((total + 127) / 255);
    std::memcpy(&texel, px, 4);
    return texel;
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

[[gnu::always_inline]] inline int Alpha(std::uint32_t texel) {
    return reinterpret_cast<const std::uint8_t*>(&texel)[3];
}

// One edge texel's new value. Brush over brush stays brush, and cover 0 leaves the texel as it was.
[[gnu::always_inline]] inline std::uint32_t Mixed(std::uint32_t old, int cover, Color32 brush,
                                                  std::uint32_t packed) {
    if (old == packed) return packed;
    if (brush.a == 255 && Alpha(old) == 255)
        return LerpOpaque(Spread(packed), old, static_cast<std::uint64_t>(cover));
    return BlendTranslucent(old, brush, cover);
}

// Two opaque texels mixed towards the opaque brush at once, every channel as LerpOpaque does it.
[[gnu::always_inline]] inline void LerpOpaquePair(std::uint32_t packed, std::uint32_t& first, int firstCover,
                                                  std::uint32_t& second, int secondCover) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i old =
        _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(second), static_cast<int>(first)), zero);
    const __m128i ink = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(packed)), zero);
    const auto a = static_cast<short>(firstCover), b = static_cast<short>(secondCover);
    const __m128i cover = _mm_set_epi16(b, b, b, b, a, a, a, a);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), cover);
    const __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(ink, cover), _mm_mullo_epi16(old, rest)),
                                    _mm_set1_epi16(128));
    const __m128i bytes = _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8), zero);
    first = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
    second = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)));
#else
    first = LerpOpaque(Spread(packed), first, static_cast<std::uint64_t>(firstCover));
    second = LerpOpaque(Spread(packed), second, static_cast<std::uint64_t>(secondCover));
#endif
}

// Texels two at a time, so one square root serves both; of an odd run the last texel is worked out twice,
// to the same value, rather than branched round. A pen moving a few texels a frame lays much of each edge
// over the stroke it has just painted, so a pair that is brush already needs no distance at all.
[[gnu::always_inline]] inline void PaintEdge(std::uint8_t* row, int first, int last, double y,
                                             const Segment& segment, Color32 brush, std::uint32_t packed) {
    for (int i = first; i <= last; i += 2) {
        const int j = std::min(i + 1, last);
        std::uint8_t* px = row + static_cast<std::size_t>(i) * 4;
        std::uint8_t* qx = row + static_cast<std::size_t>(j) * 4;
        std::uint32_t old, next;
        std::memcpy(&old, px, 4);
        std::memcpy(&next, qx, 4);
        if (old == packed && next == packed) continue;
        int cover, nextCover;
        segment.Cover8Pair(i + 0.5, j + 0.5, y, cover, nextCover);
        // Both opaque under an opaque brush, as on a sheet of paper: mixed side by side. Brush over brush
        // comes out brush there, so no test for it is needed.
        if (brush.a == 255 && Alpha(old & next) == 255) {
            LerpOpaquePair(packed, old, cover, next, nextCover);
        } else {
            old = Mixed(old, cover, brush, packed);
            next = Mixed(next, nextCover, brush, packed);
        }
        std::memcpy(px, &old, 4);
        std::memcpy(qx, &next, 4);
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
    const Bands bands(stroke.from, stroke.to, radius + 0.5 - kInvisible, radius - 0.5);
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
            Run painted, inside;
            bands.Row(j + 0.5, width, painted, inside);
            if (painted.Empty()) continue;
            inside.first = std::max(inside.first, painted.first);
            inside.last = std::min(inside.last, painted.last);
            if (inside.Empty())
                inside = {painted.last + 1, painted.last};  // all edge: the left part is the row
            batch[count++] = {j, painted, inside};
            Prefetch(pixels + j * stride, painted);
            columns = {std::min(columns.first, painted.first), std::max(columns.last, painted.last)};
            touchedRows = {std::min(touchedRows.first, j), j};
        }
        // The fills only store, so they run ahead while the batch's lines arrive; the edges read each texel
        // and would wait for them. A batch's lines fit in the nearest cache, so edging after the whole
        // batch's fills finds them there.
        for (int k = 0; k < count; ++k) FillRun(pixels + batch[k].y * stride, batch[k].full, packed);
        // Only the falloff needs a distance: coverage goes from 1 to 0 across one texel.
        for (int k = 0; k < count; ++k) {
            const RowRuns& r = batch[k];
            std::uint8_t* row = pixels + r.y * stride;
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
