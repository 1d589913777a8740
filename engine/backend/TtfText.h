#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/ui/GlyphAtlas.h"

struct _TTF_Font;  // SDL2_ttf's font, kept out of this header

namespace engine {

class Log;

// The font behind the glyph atlas: SDL2_ttf glyphs, one open font per pixel size.
class TtfText final : public GlyphSource {
public:
    TtfText();
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;
    ~TtfText() override;

    // Opens the font file; false (logged once) when it cannot be read. Text is not drawn without a font.
    bool Open(const std::string& fontPath, Log& log);
    [[nodiscard]] bool HasFont() const override { return !fontPath.empty(); }

    bool LineMetrics(int pixelSize, float& ascent, float& lineHeight) override;
    bool Rasterise(char32_t codepoint, int pixelSize, GlyphBitmap& out) override;
    [[nodiscard]] float Kerning(char32_t left, char32_t right, int pixelSize) override;

    // DejaVu Sans Bold as fontconfig finds it (or the closest font it has), else the first found among the
    // usual places of the Debian fonts-dejavu-core package, or "".
    [[nodiscard]] static std::string DefaultFontPath();

private:
    struct Fonts;  // open TTF_Font handles per pixel size
    ::_TTF_Font* Font(int pixelSize);

    std::string fontPath;
    std::unique_ptr<Fonts> fonts;
    bool ttfReady = false;
};

}  // namespace engine
