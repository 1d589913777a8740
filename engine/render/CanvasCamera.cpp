/*
 * Sets up the camera on the same object so that one world unit covers one screen pixel, refitting
 * it to the current screen on each call.
 */
#include "engine/render/CanvasCamera.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void CanvasCamera::Fit() {
    if (!camera) camera = GetComponent<Camera>();
    if (!camera) return;
    const Screen& screen = Context::Current().screen;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    camera->orthographic = true;
    // Half the pixel height, so the view is h units high.
    camera->orthographicSize = h * 0.5f;
    camera->nearClip = 1.0f;
    // Puts the canvas plane at z = 0 midway in depth: with distance 1000, z from -999 to 1000 is
    // visible.
    camera->farClip = distance * 2.0f;
    camera->drawsOverCanvas = true;
    transform().SetPosition({w * 0.5f, h * 0.5f, -distance});
    transform().SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace engine
