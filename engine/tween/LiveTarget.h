#pragma once
#include "engine/core/Handle.h"

namespace engine::tween {

// The target behind a handle, or null once it is destroyed or marked for destruction: a tween never
// writes to a target that is gone.
template <class T>
[[nodiscard]] T* Live(const Handle<T>& handle) {
    T* target = handle.Get();
    return target && !target->IsDestroyed() ? target : nullptr;
}

}  // namespace engine::tween
