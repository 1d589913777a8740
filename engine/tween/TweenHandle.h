#pragma once
#include <cstdint>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine::tween {

// A game's grip on a running tween. Settings chain:
//   MoveTo(t, p, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([] { ... });
// Every call is safe on an empty handle or one whose tween is over (it does nothing then), even after the
// tween's storage has been reused for a newer tween.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& t) : tween(t), generation(t ? t->Generation() : 0) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const AnimationCurve& curve);
    // -1 loops for ever (and never completes); 0 counts as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs once when the tween reaches its end; not when it is killed without completing or loses its target.
    TweenHandle& OnComplete(Action action);

    // Stops the tween where it stands, without its completion action; with `complete`, a finite tween first
    // jumps to its end value and runs its completion action.
    void Kill(bool complete = false);
    // Still running: not completed, killed, or ended by the loss of its target.
    [[nodiscard]] bool IsActive() const;

private:
    // The tween of this handle's run, or null: its storage may carry a newer tween by now.
    [[nodiscard]] std::shared_ptr<Tween> Lock() const;

    std::weak_ptr<Tween> tween;  // the runner owns tweens; a handle never keeps one running
    std::uint32_t generation = 0;
};

}  // namespace engine::tween
