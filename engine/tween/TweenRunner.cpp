#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <iterator>

namespace engine::tween {

TweenRunner::TweenRunner() {
    tweens.reserve(128);
    added.reserve(32);
    Context::Current().AddSystem(FramePhase::Tweens, *this);
}

TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle{tween};
    (stepping ? added : tweens).push_back(std::move(tween));
    return handle;
}

void TweenRunner::Step(float dt) {
    stepping = true;
    // Actions run here may add tweens (they go to `added`) and kill any tween (only marked), so the list
    // stays put while it is walked.
    for (const auto& tween : tweens) tween->Step(dt);
    stepping = false;
    std::erase_if(tweens, [](const std::shared_ptr<Tween>& t) { return t->Finished(); });
    tweens.insert(tweens.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    added.clear();
}

std::size_t TweenRunner::ActiveCount() const {
    const auto live = [](const std::shared_ptr<Tween>& t) { return !t->Finished(); };
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), live) +
                                    std::count_if(added.begin(), added.end(), live));
}

}  // namespace engine::tween
