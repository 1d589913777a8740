#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Action.h"

// One flying coin: follows a quadratic curve from its start to the target's current position on its own
// clock, then swells and fades away and deactivates, ready to be launched again.
class CoinTween final : public engine::ComponentOf<CoinTween> {
public:
    using ArrivalAction = engine::tween::Action;

    // Speed factor that stands for 1 + index x 0.1, so the coins of one batch land one after the other.
    static constexpr float IndexedSpeed = -1.0f;

    CoinTween() = default;
    // A copy is an idle coin: the arrival action belongs to the flight it was given for.
    CoinTween(const CoinTween& other);

    void Move(int index, glm::vec3 startPos, glm::vec3 midPos, engine::Transform& targetTrans,
              float accelerate, ArrivalAction onComplete, float tweenDuration);

    [[nodiscard]] static glm::vec3 GetBezierPos(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end);

    // Idle: never launched, or landed (the timer has reached the duration).
    [[nodiscard]] bool Idle() const { return tweenTimer == tweenDuration; }
    [[nodiscard]] int Index() const { return index; }

    engine::Handle<engine::Image> image;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    // Looks up the image and readies the arrival drivers.
    void OnCreate() override;
    // Every frame while flying; dt is the frame's scaled seconds.
    void OnUpdate(float dt) override;

private:
    void Arrive();

    float tweenTimer = 0;
    float tweenDuration = 0;
    glm::vec3 startPos{0.0f};
    glm::vec3 midPos{0.0f};
    engine::Handle<engine::Transform> targetTrans;
    int index = 0;
    ArrivalAction onComplete;
    float accelerate = IndexedSpeed;
};
