#pragma once
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// The rectangles to upload for a texture's dirty list: any two whose bounding rectangle holds no more texels
// than the two together are merged into it (overlapping brush steps, a rectangle inside another), repeated
// until no such pair is left: fewer uploads, never more texels. Beyond MaxSeparateRects rectangles the
// answer is their bounding rectangle alone.
inline constexpr std::size_t MaxSeparateRects = 64;
[[nodiscard]] std::vector<IntRect> MergeUploadRects(std::vector<IntRect> rects);

}  // namespace engine
