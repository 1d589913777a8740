/*
 * Draws trail effects from the shared object pool by template index and returns them to it, so
 * whoever takes one must hand it back through Recycle.
 */
#include "play/fx/FXFactory.h"

#include <string>

#include "framework/manager/ObjectPool.h"
#include "framework/tools/Extend.h"

using QUARN::Manager::ObjectPool;
using QUARN::Util::Tools::Extend;

Quillory::Mono::PenFX* FXFactory::GetPenFX(int index) {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    if (index >= 0 && index < static_cast<int>(FXes.size()) && FXes[static_cast<std::size_t>(index)]) {
        return ObjectPool::Instance().Instantiate<Quillory::Mono::PenFX>(
            FXes[static_cast<std::size_t>(index)].Get(), glm::vec3(0.0f), glm::quat(0, 0, 0, 0));
    }
    Extend::Error("FX at " + std::to_string(index) + " not found: Replace return null");
    return nullptr;
}

void FXFactory::Recycle(Quillory::Mono::PenFX* fx) {
    if (fx) ObjectPool::Instance().Destory<Quillory::Mono::PenFX>(fx);
}
