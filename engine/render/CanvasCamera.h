#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

// Keeps the camera on its object framing the screen the way the overlay canvases see it: orthographic,
// one world unit per pixel, origin at the bottom left, looking along +Z, drawn after the canvases. 3D
// things placed under UI elements (world position = screen pixels) then show where those elements are.
class CanvasCamera final : public ComponentOf<CanvasCamera> {
public:
    float distance = 1000.0f;  // how far in front of the canvas plane the camera stands

    // Frames the current screen; runs on creation and every frame, so a resized window keeps it.
    void Fit();

protected:
    void OnCreate() override { Fit(); }
    void OnUpdate(float) override { Fit(); }

public:
    void VisitReferences(ReferenceVisitor& v) override { v.Visit(camera); }

private:
    Handle<Camera> camera;  // the camera beside it, found once
};

}  // namespace engine
