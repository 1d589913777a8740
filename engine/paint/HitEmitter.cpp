/*
 * Keeps a brush registered with the context's painting system for its lifetime, and buffers the
 * route points that the system's step reads and then clears.
 */
#include "engine/paint/HitEmitter.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/paint/PaintingSystem.h"

namespace engine {

PaintSphere* HitEmitter::Brush() const {
    if (PaintSphere* set = brush.Get(); set && !set->IsDestroyed()) return set;
    return gameObject().GetComponentInChildren<PaintSphere>();
}

void HitEmitter::PassThrough(const glm::vec3& world) {
    // When full, the last slot is given up, so the newest point still ends the route.
    if (passedCount == Capacity) --passedCount;
    passed[passedCount++] = world;
}

void HitEmitter::OnCreate() {
    PaintingSystem::For(Context::Current()).Add(*this);
}

void HitEmitter::OnDestroy() {
    if (Context::HasCurrent() && Context::Current().HasService<PaintingSystem>())
        Context::Current().Service<PaintingSystem>().Remove(*this);
}

}  // namespace engine
