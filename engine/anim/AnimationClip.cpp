/*
 * Looks a clip up by name in list order; the first of equal names wins.
 */
#include "engine/anim/AnimationClip.h"

namespace engine {

int AnimatorController::ClipIndex(const std::string& clipName) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
