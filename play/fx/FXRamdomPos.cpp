/*
 * Scatters an effect around the given position and scales it by a curve over its lifetime;
 * GameUpdate returns false once the duration is reached, which makes Pen recycle it.
 */
#include "play/fx/FXRamdomPos.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace Quillory::Mono {

void FXRamdomPos::Initialize(const glm::vec3& position, const engine::Color& fxColor) {
    PenFX::Initialize(position, fxColor);
    transform().SetPosition(position + engine::Context::Current().random.OnUnitSphere() * posRange);
}

bool FXRamdomPos::GameUpdate() {
    age += FrameDelta();
    if (duration <= age) return false;
    transform().SetLocalScale(glm::vec3(scaleCurve.Evaluate(age / duration)));
    return true;
}

}  // namespace Quillory::Mono
