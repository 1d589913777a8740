#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace engine::tween {

TweenRunner::TweenRunner() {
    tweens.reserve(128);
    added.reserve(32);
}

std::size_t TweenRunner::NextKind() {
    static std::size_t next = 0;
    return next++;
}

std::shared_ptr<Tween> TweenRunner::Reuse(std::size_t kind) {
    if (kind >= idle.size()) idle.resize(kind + 1);
    auto& pool = idle[kind];
    if (pool.empty()) return nullptr;
    std::shared_ptr<Tween> tween = std::move(pool.back());
    pool.pop_back();
    return tween;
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
    // Finished tweens go to their kind's pool; the action is dropped now so its captures do not linger.
    std::size_t kept = 0;
    for (auto& tween : tweens) {
        if (tween->Finished()) {
            tween->onComplete.Reset();
            idle[tween->kind].push_back(std::move(tween));
        } else {
            tweens[kept++].swap(tween);
        }
    }
    tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(kept), tweens.end());
    tweens.insert(tweens.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    added.clear();
}

std::size_t TweenRunner::ActiveCount() const {
    const auto live = [](const std::shared_ptr<Tween>& t) { return !t->Finished(); };
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), live) +
                                    std::count_if(added.begin(), added.end(), live));
}

}  // namespace engine::tween
