/*
 * Works out which part of the drawable the game fills and converts window coordinates to it.
 * FitView picks the shape and leaves the fitting to Letterbox; ViewScreenOf and WindowToView take
 * a finished rectangle and scale window units by the ratio of drawable to window size.
 */
#include "engine/backend/plan/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Letterbox(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight) {
    const int w = std::max(drawableWidth, 1), h = std::max(drawableHeight, 1);
    Viewport view;
    // Compared in integers so an exact 9:16 drawable is used whole.
    if (static_cast<long long>(w) * aspectHeight > static_cast<long long>(h) * aspectWidth) {
        // Too wide, so the height is kept: 1920x1080 at 9:16 gives a width of 608 (607.5 rounded)
        // and x = 656.
        view.height = h;
        view.width =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * aspectWidth / aspectHeight)));
    } else {
        view.width = w;
        view.height =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * aspectHeight / aspectWidth)));
    }
    view.x = (w - view.width) / 2;
    view.y = (h - view.height) / 2;
    return view;
}

Viewport FitView(int drawableWidth, int drawableHeight) {
    const long long w = std::max(drawableWidth, 1), h = std::max(drawableHeight, 1);
    // Cross-multiplied, so an exact 3:4 passes through whole: 768x1024 gives 3072 on both sides.
    if (w * 4 > h * 3) return Letterbox(drawableWidth, drawableHeight, 3, 4);
    if (w * 21 < h * 9) return Letterbox(drawableWidth, drawableHeight, 9, 21);
    return Viewport{0, 0, static_cast<int>(w), static_cast<int>(h)};
}

Screen ViewScreenOf(const Viewport& view, glm::ivec4 safeInsets, glm::ivec2 windowSize,
                    glm::ivec2 drawableSize) {
    Screen screen{view.width, view.height};
    const glm::vec2 scale = glm::vec2(drawableSize) / glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    // Rounds up so a partly covered pixel counts as covered: 15 units at scale 1.5 become 23, less
    // a margin of 10 leaves 13.
    const auto into = [](int units, float unitScale, int margin) {
        return std::max(0, static_cast<int>(std::ceil(static_cast<float>(units) * unitScale)) - margin);
    };
    screen.safeTop = into(safeInsets.x, scale.y, drawableSize.y - view.y - view.height);
    screen.safeRight = into(safeInsets.y, scale.x, drawableSize.x - view.x - view.width);
    screen.safeBottom = into(safeInsets.z, scale.y, view.y);
    screen.safeLeft = into(safeInsets.w, scale.x, view.x);
    return screen;
}

glm::vec2 WindowToView(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize,
                       const Viewport& view) {
    // The lower bound of 1 avoids dividing by zero for a window without size.
    const glm::vec2 scale = glm::vec2(drawableSize) / glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const glm::vec2 pixel = windowPoint * scale;
    return {pixel.x - static_cast<float>(view.x),
            static_cast<float>(drawableSize.y) - pixel.y - static_cast<float>(view.y)};
}

}  // namespace engine
