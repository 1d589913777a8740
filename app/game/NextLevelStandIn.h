#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace quillory {

// Moves on to the next level once a drawing is scored, until the item, tear and auction flow takes over:
// shows the result for a moment, gives the sheet back and completes the level.
class NextLevelStandIn final : public engine::ComponentOf<NextLevelStandIn> {
public:
    float showSeconds = 3.0f;

protected:
    void OnCreate() override;

private:
    engine::Routine Advance();
};

}  // namespace quillory
