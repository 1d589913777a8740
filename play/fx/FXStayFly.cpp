/*
 * Moves an effect vertically and scales it by curves over its lifetime, until GameUpdate returns
 * false and Pen recycles it.
 */
#include "play/fx/FXStayFly.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace Quillory::Mono {

void FXStayFly::Initialize(const glm::vec3& position, const engine::Color& fxColor) {
    PenFX::Initialize(position, fxColor);
    OriginPos = position + engine::Context::Current().random.OnUnitSphere() * posRange;
    transform().SetPosition(OriginPos);
}

bool FXStayFly::GameUpdate() {
    age += FrameDelta();
    if (duration <= age) return false;
    const float t = age / duration;
    // Height is measured from OriginPos, not the current position, so offsets do not add up
    // between frames.
    transform().SetPosition({OriginPos.x, OriginPos.y + height * speedCurve.Evaluate(t), OriginPos.z});
    transform().SetLocalScale(glm::vec3(scaleCurve.Evaluate(t)));
    return true;
}

}  // namespace Quillory::Mono
