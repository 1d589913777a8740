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

RoutineHandle Component::StartRoutine(Routine routine) {
    return Context::Current().routines.Start(*this, std::move(routine));
}

}  // namespace engine
