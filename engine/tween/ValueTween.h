#pragma once
#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/LiveTarget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {

// A tween of one value of a component, read and written through `Access`, which provides
//   Value Get(Target&) const;   void Set(Target&, const Value&) const;
template <class Target, class Value, class Access>
class ValueTween final : public Tween {
public:
    void Setup(Target& target_, const Value& to_, float duration, Access access_) {
        Restart(duration);
        target = Handle<Target>(target_);
        from = Value{};
        to = to_;
        access = std::move(access_);
    }

protected:
    bool Begin() override {
        Target* t = Live(target);
        if (t) from = access.Get(*t);
        return t != nullptr;
    }
    bool Apply(float eased, int cycle) override {
        Target* t = Live(target);
        if (t) access.Set(*t, Interpolate(from, to, eased, cycle));
        return t != nullptr;
    }

private:
    Handle<Target> target;
    Value from{};
    Value to{};
    Access access{};
};

// Starts a value tween on the current context's runner.
template <class Target, class Value, class Access>
TweenHandle StartValueTween(Target& target, const Value& to, float duration, Access access) {
    return TweenRunner::Current().Start<ValueTween<Target, Value, Access>>(target, to, duration,
                                                                           std::move(access));
}

}  // namespace engine::tween
