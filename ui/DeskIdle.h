#pragma once

namespace Quillory::UI {

// Whether the desk waits for the player's first move of a level or between moves: the cover open, the
// sheet on the desk and not yet drawn, no pen running or carried, no result, bag or sale on screen. Only
// then may the player leave for the level map or the shop.
[[nodiscard]] bool DeskIdle();
// Whether the level map or the shop covers the desk: their buttons on the desk hide meanwhile.
[[nodiscard]] bool MenuSheetOpen();

}  // namespace Quillory::UI
