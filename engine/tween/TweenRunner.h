#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// Steps every tween of a context once a frame, in the Tweens phase, by the scaled frame time.
// Tweens step in creation order, so of two tweens writing the same value the newer one wins.
// A tween added before the tween phase steps in the same frame; one added during the phase (from a
// completion action) waits for the next frame. Stepping allocates nothing, and once a tween of a kind
// has finished, starting another of that kind allocates nothing either: finished tweens are kept per
// concrete type and set up afresh.
class TweenRunner final : public FrameSystem {
public:
    TweenRunner();  // made by Context::Service; engine/FrameSystems.h steps it
    [[nodiscard]] static TweenRunner& Current() { return Context::Current().Service<TweenRunner>(); }

    // Starts a tween of type T (default-constructible, with Setup(args...) that calls Tween::Restart).
    template <class T, class... Args>
    TweenHandle Start(Args&&... args) {
        static const std::size_t kind = NextKind();
        std::shared_ptr<Tween> tween = Reuse(kind);
        if (!tween) {
            tween = std::make_shared<T>();
            tween->kind = kind;
        }
        static_cast<T&>(*tween).Setup(std::forward<Args>(args)...);
        return Add(std::move(tween));
    }
    void Step(float dt) override;
    // Tweens that have not ended yet.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    static std::size_t NextKind();
    // A finished tween of `kind` to set up again, or null.
    std::shared_ptr<Tween> Reuse(std::size_t kind);
    TweenHandle Add(std::shared_ptr<Tween> tween);

    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> added;              // added while stepping; joins after the step
    std::vector<std::vector<std::shared_ptr<Tween>>> idle;  // finished tweens, by kind
    bool stepping = false;
};

}  // namespace engine::tween
