/*
 * Picks a window size in three steps: choose a source size, scale it down to fit, then clamp it.
 */
#include "engine/backend/plan/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 FitWindowSize(glm::ivec2 remembered, glm::ivec2 usable, glm::ivec2 fallback, glm::ivec2 minimum) {
    glm::ivec2 size = remembered.x > 0 && remembered.y > 0 ? remembered : fallback;
    if (usable.x <= 0 || usable.y <= 0) usable = glm::ivec2(16384);  // the display could not tell
    if (size.x > usable.x || size.y > usable.y) {
        // The tighter axis scales both: 2000 x 1000 in 1000 x 800 gives k = min(0.5, 0.8), so 1000
        // x 500.
        const double k =
            std::min(static_cast<double>(usable.x) / size.x, static_cast<double>(usable.y) / size.y);
        size = glm::ivec2(static_cast<int>(std::floor(size.x * k)), static_cast<int>(std::floor(size.y * k)));
    }
    // Keeps the lower bound from exceeding the upper one, which clamp requires.
    const glm::ivec2 floor = glm::min(minimum, usable);
    return glm::clamp(size, floor, usable);
}

}  // namespace engine
