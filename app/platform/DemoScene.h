#pragma once
#include "app/platform/Options.h"

namespace engine {
class Context;
}

namespace quillory {

// A stand-in scene for looking at the renderer before the game assembles its own: a desk, a sheet painted
// by eight moving pens, a film over it, a few boxes, a light line, sparks, and a canvas with a play button,
// seen by a camera at Euler (60, 0, 0) looking down at the desk.
void BuildDemoScene(engine::Context& context, const Options& options);

// The painted sheet's texture size, for judging how much of it a frame uploads.
inline constexpr int DemoSheetTexels = 1024;

}  // namespace quillory
