/*
 * Moves the game on without the bag panel, driven by messages. A paste message is answered with a
 * sell message, and a finished drawing starts Advance, which after a pause either hands a random
 * item to the scene manager or gives the sheet back and completes the level.
 */
#include "app/game/NextLevelStandIn.h"

#include "engine/core/Context.h"
#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "play/LevelManager.h"
#include "scene/BagItemFactory.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace quillory {

void NextLevelStandIn::OnCreate() {
    // The listeners capture a handle instead of `this` and test it on each message, so one that
    // arrives after this component is gone does nothing.
    const engine::Handle<NextLevelStandIn> self(this);
    QUARN::Message::MessageManager::Instance().RegisterListener(
        static_cast<int>(GameMessage::PasteUIBtn), [self](const QUARN::Message::Msg&) {
            // Without an item catalogue there is nothing to sell, so the paste message goes
            // unanswered.
            if (self && self->items)
                QUARN::Message::MessageManager::Instance().SendMsg(static_cast<int>(GameMessage::SellUIBtn),
                                                                   {});
        });
    QUARN::Message::MessageManager::Instance().RegisterListener(static_cast<int>(GameMessage::FinishDraw),
                                                                [self](const QUARN::Message::Msg&) {
                                                                    if (self)
                                                                        self->StartRoutine(self->Advance());
                                                                });
}

engine::Routine NextLevelStandIn::Advance() {
    co_await engine::WaitSeconds{showSeconds};
    // The count is checked first so that the random range is not empty.
    if (items && items->ItemCount() > 0) {
        const int pick = engine::Context::Current().random.Range(0, items->ItemCount());
        // A null entry falls through to the path that completes the level, so the game still moves
        // on.
        if (Quillory::Mono::Item* item = items->Items[static_cast<std::size_t>(pick)].Get()) {
            Quillory::Manager::SceneManager::Instance().UIItemToDefault(item);
            // The sheet is not given back and the level is not completed here; the item's path
            // takes over.
            co_return;
        }
    }
    // With no current sheet the clean-up is skipped, but the level is still completed.
    if (auto* paper = Quillory::Manager::SceneManager::Instance().CurPaper()) {
        paper->ClearPaper();
        QUARN::Manager::ObjectPool::Instance().Destory<Quillory::Mono::Paper>(paper);
    }
    // The painting components leave at the end of this frame; the next sheet is laid a frame later.
    co_await engine::NextFrame{};
    Quillory::Manager::LevelManager::Instance().Complete();
}

}  // namespace quillory
