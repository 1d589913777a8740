#pragma once
#include <cstdint>

#include "engine/backend/plan/FramePlan.h"
#include "engine/core/Input.h"

namespace engine {

// A fingerprint of what a planned frame shows: cameras, every drawn item's placement, mesh, colour and
// texture (with the texture's revision), lines, and every user-interface element as the canvas pass reads it.
// Two frames with the same key look the same, so the second need not be drawn. Live particles always
// change it. Reads only what the plan and the canvases' trees hold: no walk over the scene.
[[nodiscard]] std::uint64_t PictureKey(const FramePlan& plan, const Screen& view);

}  // namespace engine
