#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {
// Sums of float frame times drift by a few microseconds; a tween counts as at a pass boundary (or done)
// within this much, so a 1 s tween at 60 fps ends on frame 60 and not 61.
constexpr double Slack = 1e-5;
}  // namespace

void Tween::Restart(float duration_) {
    duration = std::max(0.0f, duration_);
    loops = 1;
    loopType = LoopType::Restart;
    ease = DefaultEase;
    curve.reset();
    onComplete.Reset();
    elapsed = 0;
    started = false;
    finished = false;
    ++generation;
}

void Tween::SetEase(Ease e) {
    ease = e;
    curve.reset();
}

void Tween::SetEase(const AnimationCurve& c) {
    curve = c;
}

void Tween::SetLoops(int count, LoopType type) {
    loops = count < 0 ? -1 : std::max(1, count);
    loopType = type;
}

bool Tween::Step(float dt) {
    if (finished) return false;
    if (!started) {
        if (!Begin()) {
            finished = true;
            return false;
        }
        started = true;
    }
    elapsed += dt;
    if (loops > 0 && elapsed >= static_cast<double>(duration) * loops - Slack) {
        Complete();
        return false;
    }
    // A zero-length endless tween sits at the end of its first pass.
    if (!WriteAt(duration > 0 ? elapsed / duration : 1.0)) finished = true;
    return !finished;
}

void Tween::Kill(bool complete) {
    if (finished) return;
    if (!complete || loops < 0) {
        finished = true;
        return;
    }
    if (!started && !Begin()) {
        finished = true;
        return;
    }
    started = true;
    Complete();
}

bool Tween::WriteAt(double passes) {
    const double nearest = std::round(passes);
    if (std::abs(passes - nearest) * duration < Slack) passes = nearest;
    const double whole = std::floor(passes);
    const int pass = static_cast<int>(whole);
    float t = static_cast<float>(passes - whole);
    if (loopType == LoopType::Yoyo && pass % 2 == 1) t = 1.0f - t;
    return Apply(Eased(t), loopType == LoopType::Incremental ? pass : 0);
}

void Tween::Complete() {
    // Land exactly on the end of the last pass, then report once.
    const int last = loops - 1;
    const bool backwards = loopType == LoopType::Yoyo && last % 2 == 1;
    const bool alive = Apply(Eased(backwards ? 0.0f : 1.0f), loopType == LoopType::Incremental ? last : 0);
    finished = true;
    // Moved out first: the action may set a new one on this tween through its handle.
    if (alive && onComplete) Action(std::move(onComplete))();
}

float Tween::Eased(float t) const {
    return curve ? curve->Evaluate(t) : Evaluate(ease, t);
}

}  // namespace engine::tween
