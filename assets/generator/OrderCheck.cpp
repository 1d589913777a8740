/*
 * Rasterises each pen path once, replays the masks in list order and in reverse, and compares the
 * resulting colours with those the region map asks for. Only pixels that are pure white on the
 * grey sheet and belong to a region or paper detail are counted. A region's label is used directly
 * as an index into the paths, so both must be numbered alike.
 */
#include "OrderCheck.h"

#include <cmath>
#include <cstdint>

#include "Mask.h"

namespace levelart {

namespace {

constexpr int kBare = -1;

// Which path's paint ends up on top at each pixel (kBare where none lands) when they run in `order`.
std::vector<int> PaintInOrder(const std::vector<Mask>& paint, const std::vector<size_t>& order) {
    std::vector<int> top(size_t(kPicturePx) * kPicturePx, kBare);
    for (size_t p : order) {
        for (size_t i = 0; i < top.size(); ++i) {
            // Later paths overwrite earlier ones. Where paths 0 and 2 overlap, the forward run
            // leaves 2 on top and the reverse run leaves 0.
            if (paint[p].on[i]) top[i] = int(p);
        }
    }
    return top;
}

// Pixels the grey sheet leaves pure paper white: no outline or other line work touches them.
Mask BarePaper(cairo_surface_t* grey) {
    cairo_surface_flush(grey);
    const unsigned char* data = cairo_image_surface_get_data(grey);
    const int stride = cairo_image_surface_get_stride(grey);
    Mask bare;
    for (int y = 0; y < kPicturePx; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        // Each pixel is read as one 32-bit word, so the sheet must be ARGB32; a faintly tinted
        // edge pixel already fails the test.
        for (int x = 0; x < kPicturePx; ++x) bare.on[size_t(y) * kPicturePx + x] = row[x] == 0xFFFFFFFFu;
    }
    return bare;
}

}  // namespace

OrderCheck CheckPaintOrder(const RegionMap& regions, const std::vector<PenPath>& paths,
                           const Palette& palette, double radius, cairo_surface_t* grey) {
    std::vector<Mask> paint;
    std::vector<size_t> forward, reverse;
    for (size_t p = 0; p < paths.size(); ++p) {
        paint.push_back(RasteriseStrokes(paths[p].strokes, radius));
        forward.push_back(p);
        reverse.insert(reverse.begin(), p);
    }
    const std::vector<int> first = PaintInOrder(paint, forward);
    const std::vector<int> last = PaintInOrder(paint, reverse);
    const Mask bare = BarePaper(grey);

    // Colours as 0xRRGGBB; where no paint lands the sheet shows paper white.
    std::vector<std::uint32_t> colour;
    for (const PenPath& path : paths) {
        const Rgb c = palette.Paint(path.color);
        colour.push_back(std::uint32_t(std::lround(c.r * 255)) << 16 |
                         std::uint32_t(std::lround(c.g * 255)) << 8 | std::uint32_t(std::lround(c.b * 255)));
    }
    // Comparing colours instead of path numbers means that overlapping paths of the same colour do
    // not count as a difference.
    auto colourOf = [&](int path) { return path < 0 ? 0xFFFFFFu : colour[size_t(path)]; };
    OrderCheck check;
    long reordered = 0, offForward = 0, offReverse = 0;
    for (size_t i = 0; i < bare.on.size(); ++i) {
        const int label = regions.label[i];
        if (!bare.on[i] || label == RegionMap::kBackground) continue;
        // Paper details want no paint at all, so they map to the same white as bare pixels.
        const std::uint32_t want = colourOf(label == RegionMap::kPaper ? kBare : label);
        ++check.comparedPx;
        reordered += colourOf(first[i]) != colourOf(last[i]);
        offForward += colourOf(first[i]) != want;
        offReverse += colourOf(last[i]) != want;
    }
    // With nothing to compare, the shares keep their zero defaults and no division by zero occurs.
    if (check.comparedPx > 0) {
        const double n = double(check.comparedPx);
        check.reordered = double(reordered) / n;
        check.forward = double(offForward) / n;
        check.reverse = double(offReverse) / n;
    }
    return check;
}

}  // namespace levelart
