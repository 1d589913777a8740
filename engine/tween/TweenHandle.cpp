#include "engine/tween/TweenHandle.h"

namespace engine::tween {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = tween.lock()) t->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (auto t = tween.lock()) t->SetEase(curve);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = tween.lock()) t->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (auto t = tween.lock()) t->SetOnComplete(std::move(action));
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // The lock keeps the tween alive while its completion action runs.
    if (auto t = tween.lock()) t->Kill(complete);
}

bool TweenHandle::IsActive() const {
    const auto t = tween.lock();
    return t && !t->Finished();
}

}  // namespace engine::tween
