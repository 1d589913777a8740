/*
 * Wraps the engine's path lookup so that a missing child becomes an exception quoting both the
 * parent's name and the path.
 */
#include "framework/tools/ChildPath.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace QUARN::Util::Tools {

engine::Transform& RequireChild(const engine::Transform& parent, std::string_view path) {
    if (engine::Transform* child = parent.Find(path)) return *child;
    throw std::out_of_range("'" + parent.gameObject().name + "' has no child at '" + std::string(path) + "'");
}

}  // namespace QUARN::Util::Tools
