#include "scene/TransparentPaper.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"

namespace Quillory::Mono {

void TransparentPaper::OnCreate() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void TransparentPaper::Initialize(const engine::TexturePtr& texture) {
    meshRenderer->OwnMaterial().SetTexture(baseMapPropertyId, texture);
}

void TransparentPaper::ResetPaper() {
    deform->SetTop(range);
    deform->SetBottom(range);
    gameObject().SetActive(true);
}

bool TransparentPaper::Tear() {
    const float dt = engine::Context::Current().time.deltaTime;
    const float step = dt * speed;
    if (deform->Bottom() >= -range) {
        deform->SetBottom(deform->Bottom() - step);
        if (deform->Bottom() < 0) deform->SetTop(deform->Top() - step);
    } else if (deform->Top() > deform->Bottom() + dt) {
        // The limit is compared with the time step itself, as the tear has always done.
        deform->SetTop(deform->Top() - step);
    } else {
        deform->SetTop(deform->Top() + step);
    }
    if (deform->Bottom() < -range && deform->Top() < -range) {
        gameObject().SetActive(false);
        QUARN::Message::MessageManager::Instance().SendMsg(static_cast<int>(GameMessage::SellUIBtn), {});
        return true;
    }
    return false;
}

float TransparentPaper::TearProgress() const {
    if (!deform || range <= 0) return 0;
    // Each limit travels from +range to -range; the tear is done when both have.
    const float travelled = (range - deform->Bottom()) + (range - deform->Top());
    return std::clamp(travelled / (4 * range), 0.0f, 1.0f);
}

}  // namespace Quillory::Mono
