// The scene manager's way back to the start of the same level, after a failed drawing.
#include "scene/SceneManager.h"

namespace Quillory::Manager {

engine::Routine SceneManager::ReplayLevel(std::function<void()> callback, int level) {
    ClearScene();
    // The cleared sheet's painting components are gone before the pool hands the same sheet out again.
    co_await engine::NextFrame{};
    // Lays the fresh sheet inside this call, through EnterLevel.
    if (Base::LevelProgress* progress = levelProgress.Get()) {
        if (level > 0)
            progress->PlayLevel(level);
        else
            progress->Replay();
    }
    co_await engine::NextFrame{};
    if (callback) callback();
}

}  // namespace Quillory::Manager
