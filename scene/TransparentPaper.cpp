#include "scene/TransparentPaper.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"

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
    ShadeLift();
    gameObject().SetActive(true);
}

void TransparentPaper::ShadeLift() {
    const engine::MeshPtr& mesh = deform ? deform->BentMesh() : nullptr;
    if (!mesh) return;
    const std::vector<glm::vec3>& flat = deform->OriginalVertices();
    const glm::vec3 size = mesh->GetBounds().Size();
    // Lifted by a twentieth of the sheet's width or more: fully shaded.
    const float full = std::max(0.05f * std::max(size.x, size.z), 1e-4f);
    mesh->colors.resize(mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->vertices.size() && i < flat.size(); ++i) {
        const float lift = std::clamp((mesh->vertices[i].y - flat[i].y) / full, 0.0f, 1.0f);
        // The film is nearly clear where it lies flat: alpha above 1 raises its faint texture's alpha.
        const float shade = 1.0f - 0.22f * lift;
        mesh->colors[i] = {shade * 0.90f + 0.10f * (1 - lift), shade * 0.95f + 0.05f * (1 - lift), shade,
                           1.0f + 5.0f * lift};
    }
    mesh->MarkChanged();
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
    ShadeLift();
    if (deform->Bottom() < -range && deform->Top() < -range) {
        gameObject().SetActive(false);
        QUARN::Message::Send<GameMessage::SellUIBtn>();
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
