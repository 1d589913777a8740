#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "play/Pen.h"

// The pen templates.
class PenCollection {
public:
    std::vector<engine::Handle<Quillory::Mono::Pen>> Pen;

    // The template at `index`; null (and an error line) when there is none.
    [[nodiscard]] Quillory::Mono::Pen* GetPen(int index) const;
};
