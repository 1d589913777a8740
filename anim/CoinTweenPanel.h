#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "anim/CoinTween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"

// Money flying into the wallet: launches batches of coins from one point to a target, splits the amount
// over them and reports each arrival. Coins are kept and reused; the set only grows when a launch finds
// fewer idle coins than it needs.
//
// Needs children "Coins" (parent of new coins), "BezierControlPoint" (centre of the curves' control points)
// and "TempRect" (turns an anchored position into a world point), and a canvas above it.
class CoinTweenPanel final : public engine::ComponentOf<CoinTweenPanel> {
public:
    using Completion = engine::tween::Action;
    static constexpr int BatchSize = 20;

    engine::Handle<engine::GameObject> coinTweenPrefab;  // a template carrying a CoinTween and an Image
    std::function<void(int)> onReceivedCoin;             // told the amount each landing coin brings

    void ShowCoins(glm::vec2 anchorPos, engine::Transform& targetTrans, int coinAmount, int type,
                   Completion onComplete, float duration);
    void ShowCoins(glm::vec3 startPos, engine::Transform& targetTrans, int coinAmount, int type,
                   Completion onComplete, float duration);
    CoinTween& ShowSingleCoin(glm::vec2 anchorPos, engine::Transform& targetTrans, int coinAmount, int type,
                              float acce, Completion onComplete, float duration);
    CoinTween& ShowSingleCoin(glm::vec3 startPos, engine::Transform& targetTrans, int coinAmount, int type,
                              float acce, Completion onComplete, float duration);

    // `count` idle coins: inactive known ones first, in list order, then new ones made under "Coins".
    [[nodiscard]] std::vector<CoinTween*> GetTweenList(int count);
    void OnTweenCompleted(int index, int finalCoin, int timeCoin, Completion& returnAction);
    void IncreaseCoin(int coin);
    // A control point for one coin, scattered around "BezierControlPoint" by a pattern number (1 to 5).
    [[nodiscard]] glm::vec3 GetBezierPosByType(int typeIndex);

    [[nodiscard]] const std::vector<engine::Handle<CoinTween>>& Coins() const { return coinTweens; }

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    // Finds its coins, its children and its canvas's render mode.
    void OnCreate() override;

private:
    // What the coins of one batch share: their amounts and the batch's completion.
    struct Batch {
        int finalCoin = 0;
        int timeCoin = 0;
        Completion onComplete;
    };
    [[nodiscard]] glm::vec3 AnchoredToWorld(glm::vec2 anchorPos);
    // Fills `out` as GetTweenList does, reusing its storage.
    void CollectIdle(int count, std::vector<CoinTween*>& out);
    // A batch record no coin holds any more, or a new one.
    [[nodiscard]] std::shared_ptr<Batch> FreeBatch();

    std::vector<CoinTween*> launchList;           // reused by every launch
    std::vector<std::shared_ptr<Batch>> batches;  // records of earlier launches, reused once landed

    engine::Handle<engine::Transform> tweenParentTrans;
    std::vector<engine::Handle<CoinTween>> coinTweens;
    engine::Handle<engine::RectTransform> tempRect;
    engine::Canvas::RenderMode canvasRenderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    engine::Handle<engine::Transform> bezierControlPoint;
};
