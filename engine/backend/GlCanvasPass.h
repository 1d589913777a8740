#pragma once
#include <vector>

#include "engine/core/Input.h"

namespace engine {

class Canvas;
struct GlResources;

// Draws the canvases over the 3D picture with a pixel projection of the view: each element's images and
// texts in hierarchy order, alpha blended, without depth. The canvases were laid over `screen` already (the
// renderer does it before it reads their elements): laying out again would cost as much and change nothing.
void DrawCanvases(const std::vector<Canvas*>& canvases, const Screen& screen, GlResources& gl);

}  // namespace engine
