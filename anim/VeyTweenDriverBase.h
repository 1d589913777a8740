#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Action.h"

// Base of the small linear tween drivers: one running tween per driver component, moved by its own
// per-frame step, snapped to the target at the end, then a completion action. The action is kept across
// starts: a driver started again runs the same action at its next end, until it is replaced or cleared.
class VeyTweenDriverBase : public engine::ComponentOf<VeyTweenDriverBase> {
public:
    using CompleteAction = engine::tween::Action;

    VeyTweenDriverBase() = default;
    // A copy starts with no action: a closure is bound to the object it was made for.
    VeyTweenDriverBase(const VeyTweenDriverBase& other)
        : ComponentOf(other), tweenDuration(other.tweenDuration) {}

    VeyTweenDriverBase& OnComplete(CompleteAction completeAction);
    VeyTweenDriverBase& ClearCompleteAction();
    void InvokeCompleteAction();

    // Whether a tween is running (remaining time above 0).
    [[nodiscard]] bool Running() const { return tweenDuration > 0; }

protected:
    // Counts the frame off the remaining time; true on the frame the tween ends, when the caller snaps the
    // property and then calls InvokeCompleteAction.
    [[nodiscard]] bool CountDown(float dt) {
        tweenDuration -= dt;
        return tweenDuration <= 0;
    }

    // Starts a linear tween from `from` to `to` over `duration`, keeping its target and speed per second.
    template <typename T>
    VeyTweenDriverBase& Aim(T from, T to, float duration, T& target, T& speed) {
        tweenDuration = duration;
        target = to;
        speed = (to - from) / duration;
        return *this;
    }

    // One frame of a running tween: the property moved at `speed`, snapped to `target` on the last frame,
    // then the completion action.
    template <typename T, typename Read, typename Write>
    void StepToward(float dt, const T& target, const T& speed, Read read, Write write) {
        if (tweenDuration <= 0) return;
        write(read() + speed * dt);
        if (!CountDown(dt)) return;
        write(target);
        InvokeCompleteAction();
    }

    float tweenDuration = 0;  // seconds left; idle while 0 or less

private:
    CompleteAction _onComplete;
};
