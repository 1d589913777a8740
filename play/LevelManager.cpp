#include "play/LevelManager.h"

#include <limits>

#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"

namespace Quillory::Manager {

using QUARN::Util::Tools::SaveExtend;

void LevelManager::OnStart() { SetLevel(SaveExtend::Get<int>(LevelSaveName, 1)); }

void LevelManager::SetLevel(int value) {
    level = value;
    GameManager::Instance().InitData(level);
}

void LevelManager::Complete() {
    // Past the largest level number the count stays there rather than wrapping to a negative one.
    const int next = level < std::numeric_limits<int>::max() ? level + 1 : level;
    SetLevel(next);
    SaveExtend::Save<int>(next, LevelSaveName);
}

}  // namespace Quillory::Manager
