#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// One rasterised glyph as a font hands it over: coverage (0..255) rows from the top, and where it sits
// relative to the pen on the baseline, in pixels.
struct GlyphBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width × height, top row first
    int left = 0;                        // from the pen to the bitmap's left edge
    int top = 0;                         // from the baseline up to the bitmap's top edge
    float advance = 0;
};

// What the atlas asks of a font: line metrics and single glyphs at a pixel size. The SDL2_ttf side
// implements it in the backend; tests use a made-up font.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    [[nodiscard]] virtual bool HasFont() const = 0;
    // Ascent (above the baseline) and line height of the font at `pixelSize`, in pixels.
    virtual bool LineMetrics(int pixelSize, float& ascent, float& lineHeight) = 0;
    virtual bool Rasterise(char32_t codepoint, int pixelSize, GlyphBitmap& out) = 0;
    // Extra advance between two glyphs, in pixels.
    [[nodiscard]] virtual float Kerning(char32_t /*left*/, char32_t /*right*/, int /*pixelSize*/) {
        return 0;
    }
};

// Every glyph drawn so far, rasterised once per pixel size into one region of a texture (white, coverage in
// alpha), packed in shelves. A text that changes every frame only looks glyphs up. When the region is full
// it starts again empty: glyphs still in use come back on their next lookup. The region is a page of its
// own unless UsePage hands it one inside another texture (the UI atlas, whose sprites then share its draws).
class GlyphAtlas {
public:
    struct Glyph {
        IntRect texels;  // in the atlas texture (row 0 at the bottom)
        int left = 0, top = 0;
        float advance = 0;
    };

    explicit GlyphAtlas(GlyphSource& source, int size = 1024);

    // Rasterises into `region` of `page` from now on (the glyphs so far are forgotten); the same page and
    // region again changes nothing.
    void UsePage(TexturePtr page, const IntRect& region);

    // The glyph at `pixelSize`, rasterised on first use; null when the font has none.
    const Glyph* Find(char32_t codepoint, int pixelSize);
    bool LineMetrics(int pixelSize, float& ascent, float& lineHeight);
    [[nodiscard]] float Kerning(char32_t left, char32_t right, int pixelSize) {
        return source.Kerning(left, right, pixelSize);
    }
    [[nodiscard]] bool HasFont() const { return source.HasFont(); }
    [[nodiscard]] const TexturePtr& Texture() {
        EnsurePage();
        return texture;
    }
    // A point of the texture that is opaque white: plain UI images drawn with it join the texts' draws.
    [[nodiscard]] glm::vec2 SolidUv() {
        EnsurePage();
        return solidUv;
    }
    // How many glyphs the font has rasterised for this atlas, and how often it started again.
    [[nodiscard]] std::uint64_t RasterisedCount() const { return rasterised; }
    [[nodiscard]] int Resets() const { return resets; }

private:
    struct Metrics {
        float ascent = 0, lineHeight = 0;
        bool ok = false;
    };
    [[nodiscard]] static std::uint64_t Key(char32_t codepoint, int pixelSize) {
        return (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    }
    bool Place(int w, int h, IntRect& out);
    void EnsurePage();  // its own page, made on first use when none was handed over
    void Clear();
    void Reset();
    void PlaceSolid();

    GlyphSource& source;
    int ownSize;
    TexturePtr texture;
    IntRect region;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<int, Metrics> metrics;
    GlyphBitmap scratch;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::uint64_t rasterised = 0;
    int resets = 0;
    glm::vec2 solidUv{0.0f};
};

}  // namespace engine
