/*
 * Forwards each call to the tween only if the weak pointer still locks and the generation matches,
 * so a stale handle cannot touch a later run.
 */
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

std::shared_ptr<Tween> TweenHandle::Lock() const {
    auto t = tween.lock();
    return t && t->Generation() == generation ? t : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = Lock()) t->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (auto t = Lock()) t->SetEase(curve);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = Lock()) t->SetLoops(loops, type);
    return *this;
}

// Holds one action: a second call replaces the first.
TweenHandle& TweenHandle::OnComplete(Action action) {
    if (auto t = Lock()) t->SetOnComplete(std::move(action));
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // The lock keeps the tween alive while its completion action runs.
    if (auto t = Lock()) t->Kill(complete);
}

bool TweenHandle::IsActive() const {
    const auto t = Lock();
    // A finished tween keeps its generation until it is reused, so locking alone does not prove it
    // is running.
    return t && !t->Finished();
}

}  // namespace engine::tween
