#pragma once
#include "app/game/ui/UiSprites.h"
#include "engine/ui/UiBuilder.h"

namespace quillory {

// The game's panels are laid by the engine's builder, with sprites from assets/ui (UiSprites), in canvas
// units of the 1080 × 1920 reference.
using engine::UiBuilder;

}  // namespace quillory
