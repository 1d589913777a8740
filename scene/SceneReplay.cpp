// The scene manager's way back to the start of the same level, after a failed drawing.
#include "play/LevelManager.h"
#include "scene/SceneManager.h"

namespace Quillory::Manager {

engine::Routine SceneManager::ReplayLevel(std::function<void()> callback, int level) {
    ClearScene();
    // The cleared sheet's painting components are gone before the pool hands the same sheet out again.
    co_await engine::NextFrame{};
    // Lays the fresh sheet inside this call, through EnterLevel.
    if (level > 0)
        LevelManager::Instance().PlayLevel(level);
    else
        LevelManager::Instance().Replay();
    co_await engine::NextFrame{};
    if (callback) callback();
}

}  // namespace Quillory::Manager
