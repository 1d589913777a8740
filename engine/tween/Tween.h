#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Action.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

// How a looping tween starts each pass after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth: every second pass runs backwards
    Incremental,  // each pass carries on from where the last one ended, by the same change
};

// One tween: its clock, loops, easing and completion. A subclass owns the target: it reads the start value
// when the tween first steps and writes the eased value on every step after.
// The runner reuses a finished tween for the next one of its kind: a subclass's Setup calls Restart, which
// clears the old run and counts a new generation, so handles to the old run go stale.
class Tween {
public:
    Tween() = default;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease e);
    void SetEase(const AnimationCurve& c);  // the curve maps progress 0..1 to eased progress
    // -1 loops for ever; 0 counts as 1.
    void SetLoops(int count, LoopType type);
    void SetOnComplete(Action action) { onComplete = std::move(action); }

    // Advances by `dt` scaled seconds; false once the tween is over (completed, killed, or target gone).
    bool Step(float dt);
    // Ends the tween. With `complete`, a tween with a finite loop count first lands on its end value and
    // reports completion (if its target is still there); an endless one just stops.
    void Kill(bool complete);
    [[nodiscard]] bool Finished() const { return finished; }
    // Counts the runs this tween's storage has carried.
    [[nodiscard]] std::uint32_t Generation() const { return generation; }

protected:
    // Starts a fresh run of `duration` seconds with default settings.
    void Restart(float duration);
    // Reads the start value; false when the target is gone.
    virtual bool Begin() = 0;
    // Writes the value at eased progress `t` of pass `cycle` (counted for incremental loops, else 0);
    // false when the target is gone.
    virtual bool Apply(float t, int cycle) = 0;

private:
    friend class TweenRunner;  // files finished tweens by kind for reuse

    bool WriteAt(double passes);
    void Complete();
    [[nodiscard]] float Eased(float t) const;

    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    std::optional<AnimationCurve> curve;
    Action onComplete;
    double elapsed = 0;  // double so endless loops keep their phase over a long session
    bool started = false;
    bool finished = false;
    std::uint32_t generation = 0;
    std::size_t kind = 0;  // the runner's pool for this concrete type
};

}  // namespace engine::tween
