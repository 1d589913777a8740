/*
 * Launches coins from a start point to a target and turns their landings into amounts for
 * onReceivedCoin. A launch takes inactive coins from the pool, or instantiates more, and gives
 * each a scattered control point and an arrival closure; CoinTween then flies it by itself. On
 * landing the closure comes back through OnTweenCompleted or IncreaseCoin. The coins of a batch
 * share one record, and the references they hold on it decide when it can be reused. OnCreate must
 * have found the children before a launch.
 */
#include "anim/CoinTweenPanel.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {
engine::Transform* Child(const engine::Transform& t, const char* name) {
    return t.Find(name);
}
}  // namespace

void CoinTweenPanel::OnCreate() {
    // Each coin must be listed once: CollectIdle activates nothing, so a coin listed twice would
    // be handed out twice in one launch.
    coinTweens.clear();
    for (CoinTween* coin : gameObject().GetComponentsInChildren<CoinTween>(true))
        coinTweens.emplace_back(coin);
    tweenParentTrans = Child(transform(), "Coins");
    bezierControlPoint = Child(transform(), "BezierControlPoint");
    if (const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>())
        canvasRenderMode = canvas->renderMode;
    if (engine::Transform* temp = Child(transform(), "TempRect"))
        tempRect = temp->gameObject().GetComponent<engine::RectTransform>();
}

void CoinTweenPanel::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor.Visit(coinTweenPrefab);
    visitor.Visit(tweenParentTrans);
    for (auto& coin : coinTweens) visitor.Visit(coin);
    visitor.Visit(tempRect);
    visitor.Visit(bezierControlPoint);
}

// Lets the engine do the conversion by moving the shared helper rectangle and reading its world
// position at once; the next call moves it again, so only the returned value lasts.
glm::vec3 CoinTweenPanel::AnchoredToWorld(glm::vec2 anchorPos) {
    engine::RectTransform& rect = *tempRect;
    rect.SetAnchoredPosition(anchorPos);
    return rect.transform().Position();
}

void CoinTweenPanel::ShowCoins(glm::vec2 anchorPos, engine::Transform& targetTrans, int coinAmount, int type,
                               Completion onComplete, float duration) {
    ShowCoins(AnchoredToWorld(anchorPos), targetTrans, coinAmount, type, std::move(onComplete), duration);
}

void CoinTweenPanel::ShowCoins(glm::vec3 startPos, engine::Transform& targetTrans, int coinAmount, int type,
                               Completion onComplete, float duration) {
    CollectIdle(BatchSize, launchList);
    const std::vector<CoinTween*>& coins = launchList;
    std::shared_ptr<Batch> batch = FreeBatch();
    // For an amount of 50 and a batch of 20, timeCoin is 2 and finalCoin is 2 + 10 = 12: nineteen
    // coins bring 2 and one brings 12, again 50. An amount of 7 gives 0 and 7, so nineteen coins
    // report 0.
    batch->timeCoin = coinAmount / BatchSize;
    batch->finalCoin = batch->timeCoin + coinAmount % BatchSize;
    batch->onComplete = std::move(onComplete);
    engine::Handle<CoinTweenPanel> self(this);
    for (int i = 0; i < BatchSize; ++i) {
        const glm::vec3 control = GetBezierPosByType(type);
        // Index 0 flies at factor 1.0 and index 19 at 2.9, so coin 0 is the slowest, which is why
        // OnTweenCompleted lets it carry the remainder and end the batch.
        coins[static_cast<std::size_t>(i)]->Move(
            i, startPos, control, targetTrans, CoinTween::IndexedSpeed,
            [self, i, batch] {
                // The running closure still holds the record, so a ShowCoins call made from the
                // completion gets a different one.
                if (CoinTweenPanel* panel = self.Get())
                    panel->OnTweenCompleted(i, batch->finalCoin, batch->timeCoin, batch->onComplete);
            },
            duration);
    }
}

CoinTween& CoinTweenPanel::ShowSingleCoin(glm::vec2 anchorPos, engine::Transform& targetTrans, int coinAmount,
                                          int type, float acce, Completion onComplete, float duration) {
    return ShowSingleCoin(AnchoredToWorld(anchorPos), targetTrans, coinAmount, type, acce,
                          std::move(onComplete), duration);
}

CoinTween& CoinTweenPanel::ShowSingleCoin(glm::vec3 startPos, engine::Transform& targetTrans, int coinAmount,
                                          int type, float acce, Completion onComplete, float duration) {
    CoinTween& coin = *GetTweenList(1).front();
    auto done = std::make_shared<Completion>(std::move(onComplete));
    engine::Handle<CoinTweenPanel> self(this);
    coin.Move(
        0, startPos, GetBezierPosByType(type), targetTrans, acce,
        [self, coinAmount, done] {
            // The amount is reported before the completion runs. The completion runs even when the
            // panel is gone, unlike a batch's, which is reached through the panel.
            if (CoinTweenPanel* panel = self.Get()) panel->IncreaseCoin(coinAmount);
            if (*done) (*done)();
        },
        duration);
    return coin;
}

std::shared_ptr<CoinTweenPanel::Batch> CoinTweenPanel::FreeBatch() {
    // A record only this list holds belongs to a batch whose coins have all landed (each coin's arrival
    // action holds one reference until the coin is launched again).
    for (auto& b : batches)
        if (b.use_count() == 1) {
            // Reset drops what the previous completion captured. Returning a copy raises the count
            // to 2, which marks the record as taken.
            b->onComplete.Reset();
            return b;
        }
    return batches.emplace_back(std::make_shared<Batch>());
}

std::vector<CoinTween*> CoinTweenPanel::GetTweenList(int count) {
    std::vector<CoinTween*> result;
    CollectIdle(count, result);
    return result;
}

void CoinTweenPanel::CollectIdle(int count, std::vector<CoinTween*>& result) {
    result.clear();
    result.reserve(static_cast<std::size_t>(count));
    for (const auto& handle : coinTweens) {
        if (static_cast<int>(result.size()) >= count) break;
        CoinTween* coin = handle.Get();
        // Activity is the test, not Idle(): a landed coin's timer is finished while the coin is
        // still active and fading for 0.3 seconds, and it must not be taken before that ends.
        if (coin && !coin->gameObject().ActiveInHierarchy()) result.push_back(coin);
    }
    engine::Scene& scene = engine::Context::Current().scene;
    // Asked for 20 with 12 inactive, this makes 8 and keeps them for later launches.
    while (static_cast<int>(result.size()) < count) {
        engine::GameObject& copy = scene.Instantiate(*coinTweenPrefab, tweenParentTrans.Get());
        CoinTween* coin = copy.GetComponent<CoinTween>();
        // A made coin waits inactive until its Move: a template that is authored active would otherwise
        // show a still coin at its authored place for a frame.
        copy.SetActive(false);
        coinTweens.emplace_back(coin);
        result.push_back(coin);
    }
}

void CoinTweenPanel::OnTweenCompleted(int index, int finalCoin, int timeCoin, Completion& returnAction) {
    if (index != 0) {
        IncreaseCoin(timeCoin);
        return;
    }
    IncreaseCoin(finalCoin);
    if (returnAction) returnAction();
}

void CoinTweenPanel::IncreaseCoin(int coin) {
    engine::Audio::Get().Play(engine::Sound::CoinLand);
    if (onReceivedCoin) onReceivedCoin(coin);
}

glm::vec3 CoinTweenPanel::GetBezierPosByType(int typeIndex) {
    const glm::vec3 c = bezierControlPoint->Position();
    const float m = canvasRenderMode == engine::Canvas::RenderMode::ScreenSpaceCamera ? 1.0f : 100.0f;
    engine::Random& random = engine::Context::Current().random;
    // The integer bounds are passed as the pattern names them, low or high first; the engine's range takes
    // the first bound as included and the second as excluded either way.
    auto range = [&random](int first, int second) {
        // range(3, -3) takes the second branch: -3 + 1 + (0 to 5) gives whole numbers from -2 to
        // 3, so the first bound is included and the second is not.
        return static_cast<float>(first <= second ? random.Range(first, second)
                                                  : second + 1 + random.Range(0, first - second));
    };
    float x = 0;
    float y = 0;
    switch (typeIndex) {
        case 1:
            x = random.Range(-1.5f, 1.5f);
            y = range(-2, 0);
            break;
        case 2:
            x = range(3, -3);
            y = range(-3, 0);
            break;
        case 3:
            x = range(6, -6);
            y = range(-3, 3);
            break;
        case 4:
            x = range(6, -6);
            y = range(-3, 0);
            break;
        case 5:
            x = range(7, -6);
            y = range(-8, 0);
            break;
        default:
            return c;
    }
    return c + glm::vec3(x * m, y * m, 0.0f);
}
