#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

// One vertex of UI geometry in an element's own units, with its texture coordinate and colour.
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::White();
};

// The rectangle a simple image with preserveAspect draws in: the sprite's aspect, centred in `rect`.
[[nodiscard]] UiRect FitAspect(const UiRect& rect, const Sprite& sprite);

// The triangles (a list, three vertices each) that show `image` over `rect`: the whole rectangle, the nine
// slices of a sliced sprite, or the part its fill method and amount leave (a sliced bar filled
// horizontally keeps its rounded ends). UVs span the sprite's rectangle of its texture (0..1 without one).
// Appends to `out`.
void BuildImageGeometry(const Image& image, const UiRect& rect, std::vector<UiVertex>& out);

}  // namespace engine
