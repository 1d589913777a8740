#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// What a track moves on its transform. Values are offsets from the pose the part had when the animator
// bound it (its rest pose), so a clip can play on a figure wherever it stands.
enum class AnimatedProperty { LocalPosition, LocalEuler, LocalScale };

// One property of one part, as three curves over the clip's time.
struct AnimationTrack {
    std::string path;  // child path from the animator's object ("" for the object itself)
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    AnimationCurve x, y, z;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;     // a clip that does not loop holds its last pose
    std::vector<AnimationTrack> tracks;
};

// A state plays one clip; a transition leaves `from` for `to` when the boolean `parameter` equals `value`,
// blending the two poses over `blend` seconds.
struct AnimatorTransition {
    std::string from, to, parameter;
    bool value = true;
    float blend = 0.15f;
};

// Authored data shared by every animator that plays it: the clips (the first one is the entry state) and
// the transitions between them.
struct AnimatorController {
    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;

    [[nodiscard]] int ClipIndex(const std::string& clipName) const;  // -1 when there is none
};

}  // namespace engine
