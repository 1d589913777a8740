#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace Quillory::Manager {

// Until the items land there is no paste point to carry the sheet to: it is set down where it lies,
// ready to be torn.
void SceneManager::PaperStayToPaste() {
    if (Mono::Paper* paper = CurPaper()) paper->paperState = PaperState::EndMoving;
}

}  // namespace Quillory::Manager
