#pragma once
#include "engine/core/Component.h"

namespace Quillory::UI {

// The base of every panel. A panel does no set-up when it is created: the panel manager calls Wake() once,
// in its list's order, and the panel subscribes to its messages and binds its buttons there.
class UIPanel : public engine::Component {
public:
    virtual void Wake() {}
};

}  // namespace Quillory::UI
