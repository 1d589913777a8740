#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A render target. Headless, its colour buffer is CPU pixels; a GPU backend may mirror it later.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits);

    [[nodiscard]] int Width() const { return colour.Width(); }
    [[nodiscard]] int Height() const { return colour.Height(); }
    [[nodiscard]] int DepthBits() const { return depthBits; }
    [[nodiscard]] Texture& Colour() { return colour; }
    [[nodiscard]] const Texture& Colour() const { return colour; }

    // A target from this context's pool of temporaries (reused when one of that size and depth was released).
    [[nodiscard]] static std::shared_ptr<RenderTexture> GetTemporary(int width, int height,
                                                                     int depthBits = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);

    // The target that draws and reads go to; null means the screen.
    [[nodiscard]] static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

private:
    Texture colour;
    int depthBits;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// Copies `source` over the whole target, resampled (nearest texel) when the sizes differ.
void Blit(const Texture& source, RenderTexture& target);

// Copies `rect` of the active target into `destination` at (destX, destY), clipped to both.
// Throws std::logic_error when no render texture is active (the headless screen has no pixels).
void ReadPixels(Texture& destination, const IntRect& rect, int destX, int destY);

// Hands a texture's CPU pixels on to the renderer: the whole texture uploads again.
void Apply(Texture& texture);

}  // namespace engine
