#pragma once
#include <glm/glm.hpp>

#include "anim/VeyTweenDriverBase.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// Shortcuts that find (or add, on first use) the driver of an object and restart it, dropping the
// driver's previous completion action; chain OnComplete on the result to set a new one.
class VeyTweenExtension {
public:
    VeyTweenExtension() = delete;

    static VeyTweenDriverBase& VeyTweenDoScale(engine::Transform& originTrans, glm::vec3 target,
                                               float duration);
    static VeyTweenDriverBase& VeyTweenDoFade(engine::Image& originTrans, float target, float duration);
};
