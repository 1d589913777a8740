#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A rectangle of texels, x/y of its lower-left corner.
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool Empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
    [[nodiscard]] IntRect Union(const IntRect& o) const;
    [[nodiscard]] IntRect Intersect(const IntRect& o) const;
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

class Texture;

// Rows of one rectangle of a texture open for writing. Opening it marked the rectangle changed, so whatever
// is written through its rows goes up with the next upload, and nothing outside it does.
class TexelRows {
public:
    [[nodiscard]] const IntRect& Rect() const { return rect; }
    // The RGBA bytes of the rectangle's row `y` (0 is its bottom row), 4 × Rect().w of them.
    [[nodiscard]] std::span<std::uint8_t> Row(int y) const;
    // Writes texel (x, y) of the rectangle (0, 0 its bottom left), which must lie inside it.
    void Put(int x, int y, Color32 c) const {
        std::uint8_t* p = Row(y).data() + static_cast<std::size_t>(x) * 4;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }

private:
    friend class Texture;
    friend class TexelEdit;
    TexelRows(Texture& texture, const IntRect& rect) : texture(&texture), rect(rect) {}
    Texture* texture;
    IntRect rect;
};

// Rows of a rectangle open for a writer that learns as it goes what it changes (a brush): it reports that
// with Changed, and exactly that is marked when the edit ends.
class TexelEdit {
public:
    TexelEdit(const TexelEdit&) = delete;
    TexelEdit& operator=(const TexelEdit&) = delete;
    ~TexelEdit();
    [[nodiscard]] const IntRect& Rect() const { return rows.Rect(); }
    [[nodiscard]] std::span<std::uint8_t> Row(int y) const { return rows.Row(y); }
    // Adds to what the edit marks (clipped to its rectangle).
    void Changed(const IntRect& area) { changed = changed.Union(area.Intersect(rows.Rect())); }

private:
    friend class Texture;
    TexelEdit(Texture& texture, const IntRect& rect) : texture(&texture), rows(texture, rect) {}
    Texture* texture;
    TexelRows rows;
    IntRect changed;
};

// CPU pixels in RGBA byte order, always readable. Row 0 is the bottom row, so texel (0, 0) sits at UV (0, 0).
// Texels are written only through calls that mark what they change (Write, Edit, WriteSpan, SetPixel, Fill),
// so the renderer uploads only those rectangles.
class Texture {
public:
    Texture(int width, int height, Color32 fill = {});

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] const std::uint8_t* Data() const { return pixels.data(); }
    // The RGBA bytes of row `y`, for reading.
    [[nodiscard]] std::span<const std::uint8_t> Row(int y) const;
    [[nodiscard]] std::size_t SizeBytes() const { return pixels.size(); }

    [[nodiscard]] Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);  // marks the texel dirty
    void Fill(Color32 c);                    // marks everything dirty
    void CopyFrom(const Texture& other);     // same size required; marks everything dirty
    // Opens a rectangle (clipped to the texture) for writing by rows and marks it dirty.
    [[nodiscard]] TexelRows Write(const IntRect& rect);
    [[nodiscard]] TexelRows WriteAll() { return Write({0, 0, width, height}); }
    // Opens a rectangle (clipped) whose changed part the writer reports as it goes; nothing is marked yet.
    [[nodiscard]] TexelEdit Edit(const IntRect& rect) {
        return {*this, rect.Intersect({0, 0, width, height})};
    }
    // Writes a span of RGBA bytes into row `y` from column `x` (clipped) and marks just that span dirty.
    void WriteSpan(int x, int y, std::span<const std::uint8_t> rgba);

    // Changed areas since the last TakeDirty. A full change is one rectangle over the whole texture.
    void MarkDirty(const IntRect& rect);
    void MarkAllDirty() { MarkDirty({0, 0, width, height}); }
    [[nodiscard]] const std::vector<IntRect>& DirtyRects() const { return dirty; }
    std::vector<IntRect> TakeDirty();
    // The same into a caller's list, keeping both lists' capacity: no allocation per frame once warm.
    void TakeDirty(std::vector<IntRect>& out);

    // Grows with every change; lets a GPU copy tell whether it is stale.
    [[nodiscard]] std::uint64_t Revision() const { return revision; }

    std::string name;

private:
    friend class TexelRows;
    friend class TexelEdit;
    int width, height;
    std::vector<std::uint8_t> pixels;
    std::vector<IntRect> dirty;
    std::uint64_t revision = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
