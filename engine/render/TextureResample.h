#pragma once
#include "engine/render/Texture.h"

namespace engine {

// Fills the open rectangle `to` with `from` of `image` scaled to its size: each texel the alpha-weighted
// mean of the source texels it covers, by covered area, so colour from transparent texels (often black)
// does not darken an edge. Meant for making smaller; a larger `to` only repeats texels.
void Resample(const Texture& image, const IntRect& from, const TexelRows& to);

// A new texture of w × h holding all of `image` scaled as Resample does; its name is the image's.
[[nodiscard]] TexturePtr ScaledCopy(const Texture& image, int w, int h);

}  // namespace engine
