/*
 * Finds the collider list as a service of the current context.
 */
#include "engine/physics/ColliderRegistry.h"

#include "engine/core/Context.h"

namespace engine {

ColliderRegistry& ColliderRegistry::Get() {
    return Context::Current().Service<ColliderRegistry>();
}

}  // namespace engine
