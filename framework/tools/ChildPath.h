#pragma once
#include <string_view>

#include "engine/core/Transform.h"

namespace QUARN::Util::Tools {

// The descendant of `parent` at `path` (a child's name, or names joined by '/'). Throws std::out_of_range
// naming the path when there is none: callers rely on the scene being authored that way.
[[nodiscard]] engine::Transform& RequireChild(const engine::Transform& parent, std::string_view path);

}  // namespace QUARN::Util::Tools
