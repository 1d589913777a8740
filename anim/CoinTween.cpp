#include "anim/CoinTween.h"

#include <algorithm>
#include <utility>

#include "anim/VeyTweenColorDriver.h"
#include "anim/VeyTweenExtension.h"
#include "anim/VeyTweenScaleDriver.h"
#include "engine/core/GameObject.h"

CoinTween::CoinTween(const CoinTween& other)
    : ComponentOf(other),
      image(other.image),
      startPos(other.startPos),
      midPos(other.midPos),
      targetTrans(other.targetTrans),
      index(other.index),
      accelerate(other.accelerate) {}

void CoinTween::OnCreate() {
    image = GetComponent<engine::Image>();
    // The arrival's drivers, made now rather than on the first landing, and in this order: the scale driver
    // steps before the fade, so on the frame both end the swell has snapped before the fade's completion
    // deactivates the coin, and a relaunched coin never resumes an unfinished swell.
    engine::GameObject& go = gameObject();
    if (!go.GetComponent<VeyTweenScaleDriver>()) go.AddComponent<VeyTweenScaleDriver>();
    if (image && !go.GetComponent<VeyTweenColorDriver>()) go.AddComponent<VeyTweenColorDriver>();
}

void CoinTween::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor.Visit(image);
    visitor.Visit(targetTrans);
}

glm::vec3 CoinTween::GetBezierPos(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end) {
    const float u = 1.0f - t;
    return u * u * start + 2.0f * t * u * center + t * t * end;
}

void CoinTween::Move(int index_, glm::vec3 startPos_, glm::vec3 midPos_, engine::Transform& targetTrans_,
                     float accelerate_, ArrivalAction onComplete_, float tweenDuration_) {
    accelerate = accelerate_;
    onComplete = std::move(onComplete_);
    tweenDuration = tweenDuration_;
    startPos = startPos_;
    midPos = midPos_;
    targetTrans = &targetTrans_;
    index = index_;
    gameObject().SetActive(true);
    if (engine::Image* img = image.Get()) img->color = engine::Color::White();
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetPosition(startPos);
    tweenTimer = 0;
}

void CoinTween::OnUpdate(float dt) {
    if (tweenTimer == tweenDuration) return;
    engine::Transform* target = targetTrans.Get();
    // A target that is gone leaves the curve's end where the coin was headed last: its control point.
    const glm::vec3 end = target ? target->Position() : midPos;
    transform().SetPosition(GetBezierPos(tweenTimer / tweenDuration, startPos, midPos, end));
    const float k = accelerate == IndexedSpeed ? 1.0f + static_cast<float>(index) * 0.1f : accelerate;
    tweenTimer = std::clamp(tweenTimer + dt * k, 0.0f, std::max(tweenDuration, 0.0f));
    // A negative duration clamps to 0 above; it still lands on its first frame.
    if (tweenTimer == tweenDuration || tweenDuration < 0) {
        tweenTimer = tweenDuration;
        Arrive();
    }
}

void CoinTween::Arrive() {
    // The action runs once and is let go, so what it holds (its batch's record) is free for reuse.
    if (ArrivalAction action = std::move(onComplete)) action();
    VeyTweenExtension::VeyTweenDoScale(transform(), glm::vec3(2.0f), 0.3f);
    if (engine::Image* img = image.Get()) {
        engine::Handle<engine::GameObject> self(&gameObject());
        VeyTweenExtension::VeyTweenDoFade(*img, 0.0f, 0.3f).OnComplete([self] {
            if (engine::GameObject* go = self.Get()) go->SetActive(false);
        });
    } else {
        gameObject().SetActive(false);
    }
}
