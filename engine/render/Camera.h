#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A perspective camera looking along its transform's +Z. Screen points are pixels with the origin at the
// bottom left of the screen; their z is the depth in world units along the view direction.
class Camera final : public ComponentOf<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0;  // cameras draw in ascending depth
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    bool clearColorBuffer = true;
    Color clearColor{0.5f, 0.5f, 0.5f, 1.0f};
    int cullingMask = -1;  // layers drawn: bit per layer
    // Draws after the screen-overlay canvases, so 3D things shown inside the user interface stand over it.
    bool drawsOverCanvas = false;
    // Above 0: on screens narrower than this shape (width / height) the view grows taller instead of
    // losing its sides, so everything this shape shows stays in sight and a tall phone sees more desk.
    float keepWidthBelowAspect = 0.0f;

    [[nodiscard]] glm::mat4 ViewMatrix() const;  // world to a right-handed view space looking down -Z
    [[nodiscard]] glm::mat4 ProjectionMatrix(float aspect) const;  // OpenGL clip space
    // How much taller than authored the view is on a screen of this shape (1 unless narrower than
    // keepWidthBelowAspect).
    [[nodiscard]] float HeightGrowth(float aspect) const;

    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world, const Screen& screen) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint, const Screen& screen) const;
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screenPoint, const Screen& screen) const;
    // The same with the current context's screen.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screenPoint) const;

    // The first active camera of the current scene tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main();
};

}  // namespace engine
