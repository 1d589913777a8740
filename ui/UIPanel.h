#pragma once
#include "engine/core/Component.h"

namespace Quillory::UI {

// The base of every panel: all of a panel's set-up happens in Wake(), called once by the panel manager,
// whether or not the panel's object is active.
class UIPanel : public engine::ComponentOf<UIPanel> {
public:
    virtual void Wake() {}
};

}  // namespace Quillory::UI
