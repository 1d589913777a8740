#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// What a buyer's clips can show: a clip plays between a few frames and ten minutes; a curve holds up to
// MaxKeysPerCurve keys in time order inside its clip; its values move a part within a stage's reach, turn it
// a couple of rounds at most, or scale it by up to a hundred times.
struct AnimatorLimits {
    static constexpr float MinClipLength = 0.01f;
    static constexpr float MaxClipLength = 600.0f;
    static constexpr std::size_t MaxKeysPerCurve = 1000;
    static constexpr float MaxPosition = 100.0f;
    static constexpr float MaxEuler = 720.0f;
    static constexpr float MaxScale = 100.0f;
    static constexpr float MaxSlope = 1e6f;
    static constexpr float MaxBlend = 10.0f;
};

// Reads an animator controller from its authored JSON:
//   { "name": "...", "clips": [ { "name": "idle", "length": 2, "loop": true,
//       "tracks": [ { "path": "Body", "property": "position" | "euler" | "scale",
//                     "x": [[t, v], [t, v, inTangent, outTangent], ...], "y": ..., "z": ... } ] } ],
//     "transitions": [ { "from": "idle", "to": "buy", "parameter": "buy", "value": true, "blend": 0.15 } ] }
// Keys without tangents are flat, so each key is a gentle turn. Throws std::runtime_error naming `source` and
// the field for anything malformed or outside AnimatorLimits.
[[nodiscard]] AnimatorController ParseAnimatorController(const nlohmann::json& j, const std::string& source);

}  // namespace engine
