#pragma once
#include "engine/core/Context.h"

namespace engine {

// Adds the engine's frame systems to `context` in the order of a frame (docs/ENGINE.md): pointer events,
// tweens, painting, effects, then the late work of sound and haptics. The assembly calls it once, after
// any system of its own that must run before one of these.
void AddFrameSystems(Context& context);

}  // namespace engine
