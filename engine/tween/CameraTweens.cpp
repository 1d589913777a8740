/*
 * Animates a camera's field of view by handing StartValueTween an accessor that reads and writes
 * the camera's own field, in degrees.
 */
#include "engine/tween/CameraTweens.h"

#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {
struct FieldOfViewAccess {
    [[nodiscard]] float Get(const Camera& c) const { return c.fieldOfView; }
    void Set(Camera& c, float degrees) const { c.fieldOfView = degrees; }
};
}  // namespace

TweenHandle FieldOfViewTo(Camera& camera, float degrees, float duration) {
    return StartValueTween(camera, degrees, duration, FieldOfViewAccess{});
}

}  // namespace engine::tween
