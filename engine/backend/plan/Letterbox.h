#pragma once
#include <glm/glm.hpp>

#include "engine/core/Input.h"

namespace engine {

// A rectangle of the drawable in pixels, origin bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The game is portrait 9:16 on every window: the largest such view centred in the drawable, bars beside or
// above and below it. Never smaller than one pixel a side.
[[nodiscard]] Viewport Letterbox(int drawableWidth, int drawableHeight, int aspectWidth = 9,
                                 int aspectHeight = 16);

// The game's view in a drawable of any shape: the whole drawable when it is a portrait between 9:21 (a
// tall phone) and 3:4 (a tablet); a wider drawable (landscape) gets the 3:4 view centred, a narrower one
// the 9:21 view. Outside the view the renderer continues the scene's backdrop.
[[nodiscard]] Viewport FitView(int drawableWidth, int drawableHeight);

// The screen the game sees in `view`: its size, and the safe area's insets (window units: top, right,
// bottom, left) in the view's pixels, less what the view's own margin from the drawable's edge already
// keeps clear.
[[nodiscard]] Screen ViewScreenOf(const Viewport& view, glm::ivec4 safeInsets, glm::ivec2 windowSize,
                                  glm::ivec2 drawableSize);

// A window point (window units, origin top left, as the windowing system reports it) as a point of the
// view in drawable pixels, origin bottom left. On a high-DPI display the drawable has more pixels than the
// window has units. Points on the bars land outside 0..view size.
[[nodiscard]] glm::vec2 WindowToView(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize,
                                     const Viewport& view);

}  // namespace engine
