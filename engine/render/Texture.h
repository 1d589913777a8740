#pragma once
#include <cstdint>
#include <memory>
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

// CPU pixels in RGBA byte order, always readable. Row 0 is the bottom row, so texel (0, 0) sits at UV (0, 0).
// Writers report what they changed, so the renderer uploads only those rectangles.
class Texture {
public:
    Texture(int width, int height, Color32 fill = {});

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] std::uint8_t* Data() { return pixels.data(); }
    [[nodiscard]] const std::uint8_t* Data() const { return pixels.data(); }
    [[nodiscard]] std::size_t SizeBytes() const { return pixels.size(); }

    [[nodiscard]] Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);  // marks the texel dirty
    void Fill(Color32 c);                    // marks everything dirty
    void CopyFrom(const Texture& other);     // same size required; marks everything dirty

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
    int width, height;
    std::vector<std::uint8_t> pixels;
    std::vector<IntRect> dirty;
    std::uint64_t revision = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
