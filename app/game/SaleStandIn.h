#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace quillory {

// Stands in for the sale until the auction lands: once the film is off (SellUIBtn) and the item effect has
// played a moment, the torn item goes back to the desk unsold (SceneTransition with tosell false), which
// completes the level. Remove it when the sell panel answers SellUIBtn.
class SaleStandIn final : public engine::ComponentOf<SaleStandIn> {
public:
    float showSeconds = 2.5f;  // the torn item is shown this long before it goes

protected:
    void OnCreate() override;

private:
    engine::Routine ReturnUnsold();
};

}  // namespace quillory
