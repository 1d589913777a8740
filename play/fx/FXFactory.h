#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "play/fx/PenFX.h"

// Hands trail effects out through the object pool and takes them back. Authored: its templates.
class FXFactory {
public:
    std::vector<engine::Handle<Quillory::Mono::PenFX>> FXes;

    // An effect of template `index`, active, at the origin; null (and an error line) for a bad index.
    [[nodiscard]] Quillory::Mono::PenFX* GetPenFX(int index);
    void Recycle(Quillory::Mono::PenFX* fx);
};
