/*
 * Lets a single press through to Input at a time: mouse calls pass only while no finger is held,
 * and finger calls only for the one that claimed the pointer.
 */
#include "engine/backend/plan/PointerRouter.h"

namespace engine {

void PointerRouter::MouseDown(Input& input, glm::vec2 at, bool fromTouch) {
    if (!fromTouch && !fingerDown) input.PointerDown(at);
}

void PointerRouter::MouseMove(Input& input, glm::vec2 at, bool fromTouch) {
    if (!fromTouch && !fingerDown) input.PointerMove(at);
}

void PointerRouter::MouseUp(Input& input, glm::vec2 at, bool fromTouch) {
    if (!fromTouch && !fingerDown) input.PointerUp(at);
}

void PointerRouter::FingerDown(Input& input, long long finger, glm::vec2 at) {
    // A second finger does not take over when the first lifts; it has to touch down again.
    if (fingerDown) return;
    fingerDown = true;
    fingerId = finger;
    input.PointerDown(at);
}

void PointerRouter::FingerMove(Input& input, long long finger, glm::vec2 at) {
    if (IsTheFinger(finger)) input.PointerMove(at);
}

void PointerRouter::FingerUp(Input& input, long long finger, glm::vec2 at) {
    if (!IsTheFinger(finger)) return;
    fingerDown = false;
    input.PointerUp(at);
}

void PointerRouter::FocusLost(Input& input) {
    // Forgetting the finger first means its later lift is ignored, so the press does not end
    // twice.
    fingerDown = false;
    if (input.pointerHeld) input.PointerUp(input.pointerPosition);
}

}  // namespace engine
