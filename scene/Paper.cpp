#include "scene/Paper.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "scene/SceneManager.h"

namespace Quillory::Mono {
namespace {

// Holds the class-wide values per running game, so every new game starts from nothing.
struct PaperClassValues {
    glm::vec3 originScale{0.0f};
};

// Stands in for the framework's cached main camera until it is there.
engine::Camera* MainCamera() {
    return engine::Camera::Main();
}

}  // namespace

glm::vec3& Paper::OriginScale() {
    return engine::Context::Current().Service<PaperClassValues>().originScale;
}

void Paper::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(transparentPaper);
    v.Visit(drawPaper);
    for (auto& fx : paperFX) v.Visit(fx);
}

void Paper::Initialize(const engine::TexturePtr& grey, const engine::TexturePtr& transparent) {
    glm::vec3& origin = OriginScale();
    if (origin == glm::vec3(0.0f)) origin = transform().LocalScale();
    transform().SetLocalScale(origin);
    drawPaper->Initialize(p3dMaterial, grey);
    transparentPaper->Initialize(transparent);
    paperState = PaperState::Drawing;
}

engine::SpritePtr Paper::DrawSprite() const {
    return drawPaper->GetDrawPicture();
}

void Paper::SetDrawSprite(const engine::SpritePtr& sprite) {
    drawPaper->SetDrawPicture(unlitMaterial, sprite ? sprite->texture : nullptr);
}

void Paper::TearPaper() {
    if (!transparentPaper->Tear()) return;
    paperState = PaperState::EndTearing;
    // A scene without a main camera has nothing to turn; the rest of the end still happens.
    if (engine::Camera* camera = MainCamera()) {
        engine::tween::RotateTo(camera->transform(), {60.0f, 0.0f, 0.0f}, 1.0f);
        engine::tween::FieldOfViewTo(*camera, 60.0f, 1.0f);
    }
    if (engine::ParticleEffect* fx = Quillory::Manager::SceneManager::Instance().itemFX.Get()) fx->Play();
}

void Paper::ClearPaper() {
    transparentPaper->ResetPaper();
    drawPaper->RemoveP3D();
}

void Paper::PlayFX(bool play) {
    for (const auto& fx : paperFX) {
        if (!fx) continue;
        if (play) {
            fx->Play();
        } else {
            fx->Stop();
        }
    }
}

}  // namespace Quillory::Mono
