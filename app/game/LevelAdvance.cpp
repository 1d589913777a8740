#include "app/game/LevelAdvance.h"

#include "engine/core/Routine.h"
#include "framework/manager/ObjectPool.h"
#include "play/LevelManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace quillory {
namespace {

engine::Routine GiveBackAndComplete() {
    if (auto* paper = Quillory::Manager::SceneManager::Instance().CurPaper()) {
        paper->ClearPaper();
        QUARN::Manager::ObjectPool::Instance().Destory<Quillory::Mono::Paper>(paper);
    }
    // The painting components leave at the end of this frame; the next sheet is laid a frame later.
    co_await engine::NextFrame{};
    Quillory::Manager::LevelManager::Instance().Complete();
}

}  // namespace

void AdvanceToNextLevel() {
    // Run by the scene manager, which owns the sheet and outlives every panel.
    Quillory::Manager::SceneManager::Instance().StartRoutine(GiveBackAndComplete());
}

}  // namespace quillory
