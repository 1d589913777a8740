#pragma once
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scene/Paper.h"

namespace quillory {

// The most pixels the sheet's painted face spans on `screen` along either axis, seen by `camera` with the
// sheet template laid at `anchor` as a level lays it (the anchor's position and rotation, the template's
// own scale); 0 when the template has no painted mesh. Level pictures need no more texels a side than this.
[[nodiscard]] int SheetPixelsOnScreen(const engine::Camera& camera, const engine::Screen& screen,
                                      const engine::Transform& anchor, const Quillory::Mono::Paper& sheet);

}  // namespace quillory
