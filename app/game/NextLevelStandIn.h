#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BagItemFactory;

namespace quillory {

// Moves on from a scored drawing until the bag and the tear take over: shows the result for a moment,
// then puts an item from the bag's templates on the desk (the carry follows), and once the sheet has
// settled on it offers the sale as a torn film would. Without items it gives the sheet back and completes
// the level.
class NextLevelStandIn final : public engine::ComponentOf<NextLevelStandIn> {
public:
    float showSeconds = 3.0f;
    const BagItemFactory* items = nullptr;

protected:
    void OnCreate() override;

private:
    engine::Routine Advance();
};

}  // namespace quillory
