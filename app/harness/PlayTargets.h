#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Context.h"

namespace Quillory::Mono {
class Pen;
}

namespace quillory {

// Where a player's finger goes to play the current level, in view pixels (origin bottom left). Shared by
// the game's own autoplay and the page's position query, so both press the same spots.

// The rack's pen at `index`, or null.
[[nodiscard]] Quillory::Mono::Pen* PenAt(int index);
// Where a press finds the pen: the middle of its collider, in world space.
[[nodiscard]] glm::vec3 GripOf(const Quillory::Mono::Pen& pen);
// The point of path k farthest from every earlier path: the path search lets a lower index win, so a pen
// held there is sure to find path k.
[[nodiscard]] glm::vec3 AimPointOf(int path);
// Where to hold `pen` so that it heads for `target` (the dragger aims a little above the finger).
[[nodiscard]] glm::vec2 FingerFor(const engine::Context& context, const Quillory::Mono::Pen* pen,
                                  const glm::vec3& target);
// The centre of the active user-interface object called `name`, if one shows.
[[nodiscard]] std::optional<glm::vec2> UiCentre(const engine::Context& context, std::string_view name);

}  // namespace quillory
