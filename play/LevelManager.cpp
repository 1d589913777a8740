#include "play/LevelManager.h"

#include <limits>
#include <string>

#include "framework/tools/Extend.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"

namespace Quillory::Manager {

using QUARN::Util::Tools::Extend;
using QUARN::Util::Tools::SaveExtend;

int LevelManager::SavedLevel() {
    return SaveExtend::Get<int>(LevelSaveName, 1);
}

void LevelManager::OnStart() {
    const int saved = SavedLevel();
    // Levels count from 1: anything lower is a damaged save, played where it wraps to in the order.
    if (saved < 1)
        Extend::Warn("LevelManager: saved \"" + std::string(LevelSaveName) + "\" is " +
                     std::to_string(saved) + ", not a level number (1 or more)");
    current = saved;
    SetLevel(saved);
}

void LevelManager::SetLevel(int value) {
    level = value;
    if (!filesWait) {
        GameManager::Instance().InitData(level);
        return;
    }
    // Only the latest level asked for starts, should an older one's files come in after it.
    const int asked = ++starts;
    filesWait(value, [this, asked, value] {
        if (asked == starts) GameManager::Instance().InitData(value);
    });
}

int LevelManager::NextLevel() const {
    if (Replaying()) return current;
    // Past the largest level number the count stays there rather than wrapping to a negative one.
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}

void LevelManager::Complete() {
    // A paid sale has saved this number already (see ui/SalePayment.h); saving it again changes nothing.
    const int next = NextLevel();
    current = next;
    SetLevel(next);
    SaveExtend::Save<int>(next, LevelSaveName);
}

bool LevelManager::PlayLevel(int value) {
    if (current < 0 || value < 1 || value > current) return false;
    SetLevel(value);
    return true;
}

void LevelManager::Replay() {
    if (level < 0) return;  // no level has started yet
    SetLevel(level);
}

}  // namespace Quillory::Manager
