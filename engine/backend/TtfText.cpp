#include "engine/backend/TtfText.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

struct TtfText::Fonts {
    std::map<int, TTF_Font*> bySize;
    ~Fonts() {
        for (auto& [size, font] : bySize) TTF_CloseFont(font);
    }
};

TtfText::TtfText() : fonts(std::make_unique<Fonts>()) {
    ttfReady = TTF_Init() == 0;
}

TtfText::~TtfText() {
    cache.clear();
    fonts.reset();
    if (ttfReady) TTF_Quit();
}

std::string TtfText::DefaultFontPath() {
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

bool TtfText::Open(const std::string& path, Log& log) {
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
    fonts = std::make_unique<Fonts>();
    fonts->bySize[32] = probe;
    fontPath = path;
    cache.clear();
    return true;
}

TexturePtr TtfText::Get(const std::string& text, int pixelSize) {
    if (text.empty() || !HasFont()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto [it, fresh] = cache.try_emplace({text, pixelSize});
    if (fresh) it->second.texture = Rasterise(text, pixelSize);
    it->second.lastUsed = frame;
    return it->second.texture;
}

void TtfText::EndFrame() {
    ++frame;
    std::erase_if(cache, [&](const auto& entry) { return entry.second.lastUsed + KeepFrames < frame; });
}

TexturePtr TtfText::Rasterise(const std::string& text, int pixelSize) {
    TTF_Font*& font = fonts->bySize[pixelSize];
    if (!font) font = TTF_OpenFont(fontPath.c_str(), pixelSize);
    if (!font) return nullptr;
    // Wrapped rendering with no width limit breaks lines at '\n' only.
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!glyphs) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(glyphs);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(std::max(rgba->w, 1), std::max(rgba->h, 1));
    texture->name = "text: " + text;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // Surfaces run top down; textures bottom up.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->Data() + static_cast<std::size_t>(rgba->h - 1 - y) * rowBytes,
                    pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->MarkAllDirty();
    return texture;
}

}  // namespace engine
