#pragma once
#include <glm/glm.hpp>

#include "engine/core/Input.h"

namespace engine {

// Makes one pointer out of the mouse and the fingers, in view pixels. The first finger down is the pointer
// until it lifts; other fingers are ignored, and so is the mouse meanwhile. Mouse events that the system
// made up from touches are dropped, so one finger is one press. Losing focus ends a press where it was.
class PointerRouter {
public:
    void MouseDown(Input& input, glm::vec2 at, bool fromTouch);
    void MouseMove(Input& input, glm::vec2 at, bool fromTouch);
    void MouseUp(Input& input, glm::vec2 at, bool fromTouch);
    void FingerDown(Input& input, long long finger, glm::vec2 at);
    void FingerMove(Input& input, long long finger, glm::vec2 at);
    void FingerUp(Input& input, long long finger, glm::vec2 at);
    void FocusLost(Input& input);

private:
    [[nodiscard]] bool IsTheFinger(long long finger) const { return fingerDown && finger == fingerId; }

    long long fingerId = 0;
    bool fingerDown = false;
};

}  // namespace engine
