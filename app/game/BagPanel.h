#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "scene/ItemCatalogue.h"
#include "ui/ChoosePanel.h"

namespace quillory {

// The item bag's panel under `canvas`: a dimmed backdrop, a card with its title and the grid of cells the
// catalogue asks for. Woken (its cells collected and breathing) and closed; opening it is the caller's.
Quillory::UI::ChoosePanel& BuildBagPanel(engine::GameObject& canvas,
                                         const Quillory::Mono::ItemCatalogue& items);

// A white rounded card with a soft lip along its bottom, to be tinted by its image's colour; made at the
// size it is shown at on the reference canvas, so its edges stay crisp.
[[nodiscard]] engine::SpritePtr CardSprite(glm::ivec2 size, int radius);

// Shows the bag and fills it.
void OpenBag(Quillory::UI::ChoosePanel& panel);

}  // namespace quillory
