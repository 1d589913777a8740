#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {
class RectTransform;
}

namespace Quillory::UI {

// Screen rectangles (pixels, origin bottom left) for keeping the parts of the interface off each other.

// Whether two rectangles share more than an edge.
[[nodiscard]] bool Overlaps(const engine::UiRect& a, const engine::UiRect& b);
// `r` grown by `by` on every side.
[[nodiscard]] engine::UiRect Grown(const engine::UiRect& r, float by);
// The bounds of an element as drawn now, after every transform above it.
[[nodiscard]] engine::UiRect ScreenBounds(const engine::RectTransform& rect);

// The shortest move found that brings `want` inside `area` and at least `gap` clear of every rectangle of
// `keepClear`. When no such place exists, the move that only brings it inside `area`.
[[nodiscard]] glm::vec2 ClearShift(const engine::UiRect& want, const std::vector<engine::UiRect>& keepClear,
                                   const engine::UiRect& area, float gap);

}  // namespace Quillory::UI
