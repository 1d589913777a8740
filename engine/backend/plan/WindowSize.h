#pragma once
#include <glm/glm.hpp>

namespace engine {

// The smallest window the game opens at: its 9:16 view is then 270 x 480, still big enough to aim a pen.
inline constexpr glm::ivec2 MinimumWindowSize{320, 480};

// The size to reopen a remembered window at, so a window left tiny or larger than this display is no trap:
// too large for the display's usable area, it shrinks to fit, keeping its shape; then it grows to at least
// `minimum` (which gives way to the usable area on a display smaller than that). Sizes without area
// take `fallback`, which is fitted the same way.
[[nodiscard]] glm::ivec2 FitWindowSize(glm::ivec2 remembered, glm::ivec2 usable, glm::ivec2 fallback,
                                       glm::ivec2 minimum = MinimumWindowSize);

}  // namespace engine
