#pragma once
#include <glm/gtc/quaternion.hpp>

namespace QUARN::Util::Tools {

// Callers pass the rotation type's default value, four zeros, where they mean "no turn": read it as the
// identity rather than normalising a zero quaternion.
[[nodiscard]] inline glm::quat SafeRotation(const glm::quat& rotation) {
    return rotation == glm::quat(0, 0, 0, 0) ? glm::quat(1, 0, 0, 0) : rotation;
}

}  // namespace QUARN::Util::Tools
