#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Reads an animator controller from its authored JSON:
//   { "name": "...", "clips": [ { "name": "idle", "length": 2, "loop": true,
//       "tracks": [ { "path": "Body", "property": "position" | "euler" | "scale",
//                     "x": [[t, v], [t, v, inTangent, outTangent], ...], "y": ..., "z": ... } ] } ],
//     "transitions": [ { "from": "idle", "to": "buy", "parameter": "buy", "value": true, "blend": 0.15 } ] }
// Keys without tangents are flat, so each key is a gentle turn. Throws std::runtime_error naming `source` and
// the field for anything malformed.
[[nodiscard]] AnimatorController ParseAnimatorController(const nlohmann::json& j, const std::string& source);

}  // namespace engine
