#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Context.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// Steps every tween of a context once a frame, in the Tweens phase, by the scaled frame time.
// Tweens step in creation order, so of two tweens writing the same value the newer one wins.
// A tween added before the tween phase steps in the same frame; one added during the phase (from a
// completion action) waits for the next frame. Stepping allocates nothing.
class TweenRunner final : public FrameSystem {
public:
    TweenRunner();  // joins the current context's frame
    [[nodiscard]] static TweenRunner& Current() { return Context::Current().Service<TweenRunner>(); }

    TweenHandle Add(std::shared_ptr<Tween> tween);
    void Step(float dt) override;
    // Tweens that have not ended yet.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> added;  // added while stepping; joins after the step
    bool stepping = false;
};

}  // namespace engine::tween
