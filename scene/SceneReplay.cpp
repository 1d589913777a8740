// The scene manager's way back to the start of the same level, after a failed drawing.
#include "scene/SceneManager.h"

namespace Quillory::Manager {

engine::Routine SceneManager::ReplayLevel(std::function<void()> callback) {
    ClearScene();
    // The cleared sheet's painting components are gone before the pool hands the same sheet out again.
    co_await engine::NextFrame{};
    if (Base::LevelProgress* level = levelProgress.Get())
        level->Replay();  // lays the fresh sheet inside this call, through EnterLevel
    co_await engine::NextFrame{};
    if (callback) callback();
}

}  // namespace Quillory::Manager
