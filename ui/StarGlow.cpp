#include "ui/StarGlow.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Quillory::UI {

void StarGlow::OnUpdate(float dt) {
    // Both wrapped on their own period, so a long session keeps its precision without a jump.
    angle = std::fmod(angle + dt * degreesPerSecond, 360.0f);
    phase = std::fmod(phase + dt * 4.0f, 6.2831853f);
    engine::Transform& t = transform();
    t.SetLocalEulerAngles({0, 0, angle});
    const float s = 1.0f + pulse * std::sin(phase);
    t.SetLocalScale({s, s, 1});
}

}  // namespace Quillory::UI
