#pragma once

namespace quillory {

// Leaves the desk for the next level once the player has seen the result: gives the sheet back and
// completes the level. The finish panel's next buttons lead here until the item bag takes over.
void AdvanceToNextLevel();

}  // namespace quillory
