/*
 * Turns vector shapes and brush strokes into picture-sized bitmaps through cairo, and measures
 * such bitmaps: how many pixels are set, how far each lies from the edge and which connected piece
 * it belongs to. Both rasterisers draw into a fresh A8 surface, which stores coverage alone, and
 * pass it through one shared threshold step. The distance and labelling functions only read a
 * finished mask and keep no state between calls.
 */
#include "Mask.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace levelart {

namespace {

// Reads an A8 surface back as a mask, thresholded at half coverage.
Mask FromSurface(cairo_surface_t* surface) {
    // Cairo may still hold pending drawing, so it has to be flushed before the bytes are read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows can be padded in memory, so the row step comes from cairo and not from the picture
    // width.
    const int stride = cairo_image_surface_get_stride(surface);
    Mask mask;
    for (int y = 0; y < mask.size; ++y) {
        for (int x = 0; x < mask.size; ++x) {
            mask.on[size_t(y) * mask.size + x] = data[y * stride + x] >= 128 ? 1 : 0;
        }
    }
    return mask;
}

// One dimension of the exact squared distance transform: lower envelope of parabolas rooted at f.
void Distance1D(const std::vector<double>& f, std::vector<double>& d, int n, std::vector<int>& v,
                std::vector<double>& z) {
    const double inf = std::numeric_limits<double>::infinity();
    // The position where the parabolas rooted at q and p cross. With f[0] = f[3] = 0, meet(3, 0)
    // is 9 / 6 = 1.5, halfway between them.
    auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
    };
    // v[0..k] holds the roots of the envelope from left to right, and v[k] is the lowest parabola
    // between z[k] and z[k + 1].
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        // The newest parabola hides any earlier one whose range starts at or after the crossing.
        // The crossing is finite and z[0] is minus infinity, so k cannot drop below 0.
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    // The ranges are sorted, so k only moves forward and this second sweep stays linear.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double dq = double(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

}  // namespace

long Mask::Count() const {
    return long(std::count(on.begin(), on.end(), 1));
}

void Mask::Subtract(const Mask& other) {
    for (size_t i = 0; i < on.size(); ++i) on[i] = on[i] && !other.on[i];
}

void Mask::Add(const Mask& other) {
    for (size_t i = 0; i < on.size(); ++i) on[i] = on[i] || other.on[i];
}

Mask RasteriseShapes(const std::vector<Shape>& shapes) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kPicturePx, kPicturePx);
    cairo_t* cr = cairo_create(surface);
    UseSheetUnits(cr);
    for (const Shape& shape : shapes) {
        cairo_save(cr);
        TraceShape(cr, shape);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The context goes first, then the pixels are copied into the mask, and only then may the
    // surface be released.
    cairo_destroy(cr);
    Mask mask = FromSurface(surface);
    cairo_surface_destroy(surface);
    return mask;
}

Mask RasteriseStrokes(const std::vector<Polyline>& strokes, double radius) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kPicturePx, kPicturePx);
    cairo_t* cr = cairo_create(surface);
    UseSheetUnits(cr);
    // Cairo wants the full width of the line, in the sheet units set just above.
    cairo_set_line_width(cr, 2 * radius);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Polyline& stroke : strokes) {
        cairo_new_path(cr);
        // On an empty path cairo_line_to acts as a move, so the first point needs no special case.
        for (const Vec2& p : stroke) cairo_line_to(cr, p.x, p.y);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    Mask mask = FromSurface(surface);
    cairo_surface_destroy(surface);
    return mask;
}

// Works on squared distances, first down each column and then along each row, and takes the root
// at the end. If the nearest unset pixel is 3 columns and 4 rows away, the passes add up to 16 + 9
// = 25 and the result is 5. The picture border does not count as unset, so a completely set mask
// gives about 1e10 everywhere.
std::vector<float> DistanceInside(const Mask& mask) {
    const int n = mask.size;
    // Large but finite, so the parabola arithmetic stays free of inf - inf.
    const double far = 1e20;
    std::vector<double> grid(size_t(n) * n);
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = mask.on[i] ? far : 0.0;
    // Scratch space shared by all the passes; z has one extra slot because the last range also
    // needs an end.
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) f[y] = grid[size_t(y) * n + x];
        Distance1D(f, d, n, v, z);
        for (int y = 0; y < n; ++y) grid[size_t(y) * n + x] = d[y];
    }
    std::vector<float> result(size_t(n) * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) f[x] = grid[size_t(y) * n + x];
        Distance1D(f, d, n, v, z);
        for (int x = 0; x < n; ++x) result[size_t(y) * n + x] = float(std::sqrt(d[x]));
    }
    return result;
}

Components LabelComponents(const Mask& mask) {
    const int n = mask.size;
    Components result;
    result.label.assign(size_t(n) * n, -1);
    std::vector<int> queue;
    for (int start = 0; start < n * n; ++start) {
        if (!mask.on[start] || result.label[start] >= 0) continue;
        const int id = result.count++;
        // Pixels are taken from the back, so this is a depth-first fill; the order does not affect
        // which pixels join the component.
        queue.assign(1, start);
        result.label[start] = id;
        while (!queue.empty()) {
            const int at = queue.back();
            queue.pop_back();
            const int x = at % n;
            const int y = at / n;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : next) {
                // At is false beyond the border, which also keeps x - 1 in column 0 from wrapping
                // into the row before.
                if (!mask.At(nx, ny)) continue;
                const int i = ny * n + nx;
                if (result.label[i] >= 0) continue;
                // Labelling on push, not on pop, keeps a pixel from being queued twice.
                result.label[i] = id;
                queue.push_back(i);
            }
        }
    }
    return result;
}

}  // namespace levelart
