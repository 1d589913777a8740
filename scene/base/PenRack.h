#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quillory::Base {

// What the scene flow needs of the pen rack: laying the waiting pens out. The rack itself (its row, its
// pens) lives in play, above the scene; the assembly hands it to the scene manager.
class PenRack : public engine::Component {
public:
    // Sends every waiting pen to its slot.
    virtual void Soft() = 0;
    // Lays out, waits for the glide, then runs the action (which may be empty).
    [[nodiscard]] virtual engine::Routine Soft(std::function<void()> MoveAndRotateAction) = 0;
};

}  // namespace Quillory::Base
