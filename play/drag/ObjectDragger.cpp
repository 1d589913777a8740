#include "play/drag/ObjectDragger.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Quillory::Mono {

glm::vec3 ObjectDragger::GetPoint() const {
    const glm::vec3 own = transform().Position();
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return own;
    const engine::Context& ctx = engine::Context::Current();
    const engine::Transform& eye = camera->transform();

    const float depth = glm::distance(eye.Position(), own);
    const glm::vec2 pointer = ctx.input.pointerPosition;
    const int lift = ctx.screen.height / 10;  // whole pixels, as the screen counts them
    const glm::vec3 w =
        camera->ScreenToWorldPoint({pointer.x, pointer.y + static_cast<float>(lift), depth}, ctx.screen);

    // Slide along the view direction down (or up) to the plane, so the point stays under the same spot of
    // the screen for an orthographic view and close to it for a perspective one.
    const glm::vec3 f = eye.Forward();
    if (std::abs(f.y) < 1e-6f) return own;
    return w + f * ((height - w.y) / f.y);
}

}  // namespace Quillory::Mono
