#include "scene/SceneManager.h"

namespace Quillory::Manager {
namespace {
// Without a rack the flow still needs its wait and its action, or the level would never finish.
engine::Routine WaitThenAct(std::function<void()> action) {
    co_await engine::WaitSeconds{2.0f};
    if (action) action();
}
}  // namespace

void SceneManager::Soft() {
    if (penSoft) penSoft->Soft();
}

void SceneManager::Soft(std::function<void()> MoveAndRoatateAction) {
    // The routine belongs to the scene manager.
    if (penSoft)
        StartRoutine(penSoft->Soft(std::move(MoveAndRoatateAction)));
    else
        StartRoutine(WaitThenAct(std::move(MoveAndRoatateAction)));
}

}  // namespace Quillory::Manager
