#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/GameObject.h"

namespace quillory {

// A button as autoplay waits on it: pressed at its centre once it shows, may be pressed, and has stood at
// one place for a moment, as a player reads a button that has come to rest before pressing it.
class SteadyTap {
public:
    static constexpr float ReadSeconds = 0.4f;

    // Where to tap `button` this frame, if it is time; forgets the wait when the button is not there.
    [[nodiscard]] std::optional<glm::vec2> Ready(engine::GameObject* button, float dt, bool pressable);
    void Reset() { at = glm::vec2(-1.0f), seconds = 0; }

private:
    glm::vec2 at{-1.0f};
    float seconds = 0;
};

}  // namespace quillory
