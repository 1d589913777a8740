#pragma once
#include <vector>

#include "content/base/PenBase.h"
#include "engine/core/Handle.h"

// The pen templates.
class PenCollection {
public:
    std::vector<engine::Handle<Quillory::Base::PenBase>> Pen;

    // The template at `index`; null (and an error line) when there is none.
    [[nodiscard]] Quillory::Base::PenBase* GetPen(int index) const;
};
