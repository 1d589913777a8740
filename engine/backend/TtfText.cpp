/*
 * Turns single characters into coverage bitmaps and line measurements through SDL_ttf. Open tries
 * a font file at one size and keeps its path on success; from then on Font opens the same file
 * again for a new pixel size and caches the handle, and the metric, kerning and glyph calls go
 * through it. Until Open succeeds they report failure, or a kerning of zero.
 */
#include "engine/backend/TtfText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/backend/SystemFont.h"
#include "engine/core/Log.h"

namespace engine {

struct TtfText::Fonts {
    // A null entry is a size that could not be opened; Font tries it again at the next request.
    std::map<int, TTF_Font*> bySize;
    ~Fonts() {
        for (auto& [size, font] : bySize)
            if (font) TTF_CloseFont(font);
    }
};

TtfText::TtfText() : fonts(std::make_unique<Fonts>()) {
    ttfReady = TTF_Init() == 0;
}

TtfText::~TtfText() {
    // The fonts must be closed while SDL_ttf is still running, so the map goes before TTF_Quit.
    fonts.reset();
    if (ttfReady) TTF_Quit();
}

std::string TtfText::DefaultFontPath() {
    std::error_code ec;
    // fontconfig knows where the system keeps its fonts; the files of the font package we depend on are
    // the fallback (and the web page's packed copy).
    if (std::string found = SystemFontFile("DejaVu Sans:bold");
        !found.empty() && std::filesystem::is_regular_file(found, ec))
        return found;
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

bool TtfText::Open(const std::string& path, Log& log) {
    // Cleared first, so that a failed Open leaves HasFont false even when an earlier font was
    // loaded.
    fontPath.clear();
    if (!ttfReady) {
        log.Warn(std::string("text is not drawn: SDL_ttf does not start (") + TTF_GetError() + ")");
        return false;
    }
    TTF_Font* probe = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), 32);
    if (!probe) {
        log.Warn(
            path.empty()
                ? std::string("text is not drawn: no font found (install fonts-dejavu-core or pass --font)")
                : "text is not drawn: cannot open the font " + path + " (" + TTF_GetError() + ")");
        return false;
    }
    // Replacing the map closes the previous file's handles, which would otherwise keep answering
    // for sizes already used.
    fonts = std::make_unique<Fonts>();
    fonts->bySize[32] = probe;
    fontPath = path;
    return true;
}

TTF_Font* TtfText::Font(int pixelSize) {
    if (!HasFont()) return nullptr;
    // A new size gets a null entry here, and the reference lets the opened font be stored straight
    // into the map.
    TTF_Font*& font = fonts->bySize[pixelSize];
    if (!font) {
        font = TTF_OpenFont(fontPath.c_str(), pixelSize);
        if (font) TTF_SetFontKerning(font, 1);
    }
    return font;
}

bool TtfText::LineMetrics(int pixelSize, float& ascent, float& lineHeight) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return false;
    ascent = static_cast<float>(TTF_FontAscent(font));
    lineHeight = static_cast<float>(TTF_FontHeight(font));
    return true;
}

float TtfText::Kerning(char32_t left, char32_t right, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0.0f;
}

bool TtfText::Rasterise(char32_t codepoint, int pixelSize, GlyphBitmap& out) {
    TTF_Font* font = Font(pixelSize);
    if (!font || !TTF_GlyphIsProvided32(font, codepoint)) return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    out.advance = static_cast<float>(advance);
    // Zero size with a valid advance stands for a glyph without ink. `coverage` is not cleared in
    // that case, so callers must go by width and height.
    out.width = out.height = 0;
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!glyph) return true;  // a blank glyph such as a space still advances
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyph);
    if (!argb) return true;
    SDL_LockSurface(argb);
    const auto alphaAt = [&](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        // Alpha is the top byte of the 32-bit pixel value, whatever the machine's byte order.
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The surface spans the whole line height from the ascent down; keep only what is inked.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // x1 is still -1 when no pixel has any alpha. Otherwise the bounds are inclusive: ink in
    // columns 3 to 7 gives a width of 5.
    if (x1 >= x0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<std::size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
        // The surface's left edge is the pen (or the glyph's left edge when it reaches behind the pen); its
        // top edge is the ascent line.
        out.left = std::min(0, minX) + x0;
        // Height of the first inked row above the baseline: an ascent of 30 with y0 at 8 gives 22.
        out.top = TTF_FontAscent(font) - y0;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace engine
