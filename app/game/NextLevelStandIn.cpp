#include "app/game/NextLevelStandIn.h"

#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "play/LevelManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace quillory {

void NextLevelStandIn::OnCreate() {
    const engine::Handle<NextLevelStandIn> self(this);
    QUARN::Message::MessageManager::Instance().RegisterListener(static_cast<int>(GameMessage::FinishDraw),
                                                                [self](const QUARN::Message::Msg&) {
                                                                    if (self) self->StartRoutine(self->Advance());
                                                                });
}

engine::Routine NextLevelStandIn::Advance() {
    co_await engine::WaitSeconds{showSeconds};
    if (auto* paper = Quillory::Manager::SceneManager::Instance().CurPaper()) {
        paper->ClearPaper();
        QUARN::Manager::ObjectPool::Instance().Destory<Quillory::Mono::Paper>(paper);
    }
    // The painting components leave at the end of this frame; the next sheet is laid a frame later.
    co_await engine::NextFrame{};
    Quillory::Manager::LevelManager::Instance().Complete();
}

}  // namespace quillory
