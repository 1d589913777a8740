#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

class Log;

// Text rasterised by SDL2_ttf into textures: white glyphs on clear, so a colour tint (and its fades) costs
// no new rasterising. One texture per string and pixel size, kept while it is drawn and dropped after
// `KeepFrames` frames unused (a counter that runs up makes a new string every frame).
class TtfText {
public:
    static constexpr int KeepFrames = 120;

    TtfText();
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;
    ~TtfText();

    // Opens the font file; false (logged once) when it cannot be read. Text is not drawn without a font.
    bool Open(const std::string& fontPath, Log& log);
    [[nodiscard]] bool HasFont() const { return !fontPath.empty(); }

    // The string at `pixelSize` pixels, or null (empty string, no font, or a rasterising failure).
    [[nodiscard]] TexturePtr Get(const std::string& text, int pixelSize);
    // Ends a frame: forgets strings not drawn for KeepFrames frames.
    void EndFrame();

    // The first font found among the usual places of the Debian fonts-dejavu-core package, or "".
    [[nodiscard]] static std::string DefaultFontPath();

private:
    struct Cached {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    struct Fonts;  // open TTF_Font handles per pixel size
    TexturePtr Rasterise(const std::string& text, int pixelSize);

    std::string fontPath;
    std::unique_ptr<Fonts> fonts;
    std::map<std::pair<std::string, int>, Cached> cache;
    std::uint64_t frame = 0;
    bool ttfReady = false;
};

}  // namespace engine
