/*
 * Ties a component to its object's scene and the current context: switching it on enlists it with
 * the scene, and routines it starts go to the context's scheduler with it as owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (value && owner) owner->scene().Enlist(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && !owner->IsDestroyed() && owner->ActiveInHierarchy();
}

void Component::Destroyed(bool runHook) {
    // Set before the hook, so inside OnDestroy IsDestroyed() is already true and GetComponent on
    // the object skips this component.
    destroyed = true;
    if (runHook) OnDestroy();
    // Taken out first: letting go may reach back into this component.
    const std::vector<std::unique_ptr<Owned>> letGo = std::move(owned);
    owned.clear();
}

void Component::Own(std::unique_ptr<Owned> kept) {
    if (kept) owned.push_back(std::move(kept));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Context::Current().routines.Start(*this, std::move(routine));
}

}  // namespace engine
