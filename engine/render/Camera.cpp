/*
 * Converts between world space, view space, clip space and screen pixels for a camera. The view
 * matrix comes from the object's transform, and the projection from the lens fields and the
 * screen's aspect. Height growth feeds both the projection and the way back from pixels, so the
 * two directions agree on tall, narrow screens. Nothing is cached: each call reads the transform
 * and fields as they stand.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Context.h"

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
    // Our world is left-handed with +Z forward; GL's view space looks down -Z. Mirroring Z bridges the two.
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    const Transform& t = transform();
    // Scale is left out on purpose: only position and rotation enter, so a scaled parent does not
    // stretch the picture.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return flipZ * glm::inverse(world);
}

float Camera::HeightGrowth(float aspect) const {
    // The negated tests also send NaN to the neutral result.
    if (!(keepWidthBelowAspect > 0.0f) || !(aspect > 0.0f) || aspect >= keepWidthBelowAspect) return 1.0f;
    // With a limit of 0.5 and an aspect of 0.4 this gives 1.25: an orthographic half height of 5
    // becomes 6.25, and the half width 6.25 * 0.4 = 2.5 equals 5 * 0.5, the width at the limit.
    return keepWidthBelowAspect / aspect;
}

namespace {

// The tangent of half the vertical field of view, grown as the screen's shape asks.
float HalfHeightSlope(const Camera& camera, float aspect) {
    // Growth multiplies the tangent, not the angle, because visible height is proportional to the
    // tangent.
    return std::tan(glm::radians(camera.fieldOfView) * 0.5f) * camera.HeightGrowth(aspect);
}

}  // namespace

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfHeight = orthographicSize * HeightGrowth(aspect);
        return glm::ortho(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, nearClip,
                          farClip);
    }
    return glm::perspective(2.0f * std::atan(HalfHeightSlope(*this, aspect)), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const Screen& screen) const {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(aspect) * view;
    // In perspective, w is zero for a point level with the eye, where dividing would give
    // infinities.
    const glm::vec3 ndc = clip.w != 0.0f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(screen.width),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(screen.height), -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& p, const Screen& screen) const {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float nx = p.x / static_cast<float>(screen.width) * 2.0f - 1.0f;
    const float ny = p.y / static_cast<float>(screen.height) * 2.0f - 1.0f;
    glm::vec3 viewPoint;
    if (orthographic) {
        const float halfHeight = orthographicSize * HeightGrowth(aspect);
        viewPoint = {nx * halfHeight * aspect, ny * halfHeight, -p.z};
    } else {
        const float halfH = HalfHeightSlope(*this, aspect);
        // The view widens in proportion to depth, so at depth 0 every pixel maps to the camera's
        // position.
        viewPoint = {nx * halfH * aspect * p.z, ny * halfH * p.z, -p.z};
    }
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(viewPoint, 1.0f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& p, const Screen& screen) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint({p.x, p.y, nearClip}, screen);
    // Any second depth beyond the first gives the same direction once normalized.
    const glm::vec3 farPoint = ScreenToWorldPoint({p.x, p.y, nearClip + 1.0f}, screen);
    Ray ray;
    ray.origin = nearPoint;
    ray.direction = glm::normalize(orthographic ? transform().Forward() : farPoint - nearPoint);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreenPoint(world, Context::Current().screen);
}
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& p) const {
    return ScreenToWorldPoint(p, Context::Current().screen);
}
Ray Camera::ScreenPointToRay(const glm::vec2& p) const {
    return ScreenPointToRay(p, Context::Current().screen);
}

Camera* Camera::Main() {
    // A tagged object without an enabled camera is passed over, and the search goes on.
    for (GameObject* go : Context::Current().scene.ObjectsWithTag("MainCamera"))
        if (!go->IsDestroyed() && go->ActiveInHierarchy())
            if (auto* cam = go->GetComponent<Camera>(); cam && cam->Enabled()) return cam;
    return nullptr;
}

}  // namespace engine
