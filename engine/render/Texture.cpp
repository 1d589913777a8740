/*
 * Stores RGBA texels as bytes, row after row, and records which rectangles changed so that a
 * consumer can refresh just those. MarkDirty clips a rectangle, raises the revision and queues it;
 * TakeDirty hands over the queue and empties it. Rows and spans point straight into the pixel
 * buffer, so they must not outlive the texture.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

namespace engine {

IntRect IntRect::Union(const IntRect& o) const {
    // An empty side is skipped because its origin would stretch the result: {10,10,2,2} with
    // {0,0,0,0} stays as it is instead of growing to {0,0,12,12}.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

IntRect IntRect::Intersect(const IntRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Far edges are exclusive, so rectangles that merely touch share nothing: {0,0,4,4} and
    // {4,0,4,4} give x0 = x1 = 4.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Texture::Texture(int width_, int height_, Color32 fill) : width(width_), height(height_) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
    pixels.resize(static_cast<std::size_t>(width) * height * 4);  // zeroed: clear black
    if (fill != Color32{}) Fill(fill);
    // Drops what Fill marked, so a new texture starts with no dirty rectangles.
    dirty.clear();
}

std::span<std::uint8_t> TexelRows::Row(int y) const {
    assert(y >= 0 && y < rect.h);
    // Here y counts from the rectangle's own first row: for {2,3,4,1} in a texture 10 wide, row 0
    // starts at byte (3 * 10 + 2) * 4 = 128.
    const std::size_t start = (static_cast<std::size_t>(rect.y + y) * texture->width + rect.x) * 4;
    return {texture->pixels.data() + start, static_cast<std::size_t>(rect.w) * 4};
}

TexelEdit::~TexelEdit() {
    // Marks once, when the edit ends, so the texture must still exist then.
    texture->MarkDirty(changed);
}

std::span<const std::uint8_t> Texture::Row(int y) const {
    assert(y >= 0 && y < height);
    return {pixels.data() + static_cast<std::size_t>(y) * width * 4, static_cast<std::size_t>(width) * 4};
}

TexelRows Texture::Write(const IntRect& rect) {
    const IntRect clipped = rect.Intersect({0, 0, width, height});
    // Marked before the caller writes, so fill the rows before the next TakeDirty. Row 0 of the
    // result is the clipped rectangle's first row, not the requested one's.
    MarkDirty(clipped);
    return {*this, clipped};
}

void Texture::WriteSpan(int x, int y, std::span<const std::uint8_t> rgba) {
    const int count = static_cast<int>(rgba.size() / 4);
    // Ten texels written at x = -3 clip to x = 0, w = 7, and the copy skips the first 3 texels (12
    // bytes) of the input.
    const IntRect clipped = IntRect{x, y, count, 1}.Intersect({0, 0, width, height});
    if (clipped.Empty()) return;
    std::memcpy(&pixels[(static_cast<std::size_t>(y) * width + clipped.x) * 4],
                rgba.data() + static_cast<std::size_t>(clipped.x - x) * 4,
                static_cast<std::size_t>(clipped.w) * 4);
    MarkDirty(clipped);
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkDirty({x, y, 1, 1});
}

void Texture::Fill(Color32 c) {
    const std::uint8_t texel[4] = {c.r, c.g, c.b, c.a};
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], texel, 4);
    MarkAllDirty();
}

void Texture::CopyFrom(const Texture& other) {
    if (other.width != width || other.height != height) throw std::invalid_argument("texture sizes differ");
    std::memcpy(pixels.data(), other.pixels.data(), pixels.size());
    MarkAllDirty();
}

void Texture::MarkDirty(const IntRect& rect) {
    const IntRect clipped = rect.Intersect({0, 0, width, height});
    if (clipped.Empty()) return;
    // Raised even when the list below stays unchanged, so comparing revisions still reveals the
    // write.
    ++revision;
    if (!dirty.empty() && dirty.front() == IntRect{0, 0, width, height}) return;  // already all dirty
    if (clipped == IntRect{0, 0, width, height}) {
        dirty.assign(1, clipped);
        return;
    }
    // Nobody may collect for a while (headless runs): past a bound, fold everything into one rectangle.
    if (dirty.size() >= 256) {
        // The union may take in unchanged texels, but it misses no changed one.
        IntRect all = clipped;
        for (const IntRect& r : dirty) all = all.Union(r);
        dirty.clear();
        dirty.push_back(all);
        return;
    }
    dirty.push_back(clipped);
}

void Texture::TakeDirty(std::vector<IntRect>& out) {
    // Copied rather than swapped, so the queue keeps its storage for later marks; the old content
    // of `out` is replaced.
    out.assign(dirty.begin(), dirty.end());
    dirty.clear();
}

std::vector<IntRect> Texture::TakeDirty() {
    std::vector<IntRect> out;
    out.swap(dirty);
    return out;
}

}  // namespace engine
