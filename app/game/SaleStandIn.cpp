#include "app/game/SaleStandIn.h"

#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "scene/SceneManager.h"

namespace quillory {

void SaleStandIn::OnCreate() {
    const engine::Handle<SaleStandIn> self(this);
    QUARN::Message::MessageManager::Instance().RegisterListener(
        static_cast<int>(GameMessage::SellUIBtn), [self](const QUARN::Message::Msg&) {
            if (self) self->StartRoutine(self->ReturnUnsold());
        });
}

engine::Routine SaleStandIn::ReturnUnsold() {
    co_await engine::WaitSeconds{showSeconds};
    // The scenery switch runs on this component, as it would on the play panel.
    StartRoutine(Quillory::Manager::SceneManager::Instance().SceneTransition(false, nullptr));
}

}  // namespace quillory
