#pragma once
#include "engine/core/GameObject.h"

namespace Quillory::Mono {

// Makes the pen template draggable: a box collider around the pen for presses, and a PenDragger.
// Call once on the template's root, which carries the Pen.
void AddDragging(engine::GameObject& penTemplateRoot);

}  // namespace Quillory::Mono
