#pragma once
#include "engine/core/Component.h"

namespace Quillory::Base {

// What the scene flow needs of the level play: the next level once the item is sold, the same level again
// after a failed drawing, a finished level again from the level map. The level manager in play, above the
// scene, is one; the assembly connects it.
class LevelProgress : public engine::Component {
public:
    // Moves on to the next level and starts it.
    virtual void Complete() = 0;
    // Starts the current level again from its start.
    virtual void Replay() = 0;
    // Plays a level the player has reached (a finished one from the level map) from its start; false for
    // one not reached.
    virtual bool PlayLevel(int value) = 0;
};

}  // namespace Quillory::Base
