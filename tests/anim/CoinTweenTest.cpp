/*
 * Checks how a coin panel splits an amount over flying coins, reuses idle coins and steers them
 * along a curve to a target. The kit builds a canvas, the panel with its named children, a wallet
 * and a coin template, then runs one frame. The tests launch coins through the panel or call Move
 * on a coin, advance time in frames of 1/60 s and read positions, colours and counters. Landings
 * report their amounts through onReceivedCoin into the kit's list, in landing order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "anim/CoinTweenPanel.h"
#include "support/anim/DriverKit.h"

namespace {

// A canvas with a coin panel, its three children, a wallet icon to fly to and a coin template.
struct CoinKit : DriverKit {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* wallet = nullptr;
    CoinTweenPanel* panel = nullptr;
    std::vector<int> received;

    explicit CoinKit(engine::Canvas::RenderMode mode = engine::Canvas::RenderMode::ScreenSpaceOverlay) {
        ctx.screen = {1080, 1920};
        canvas = &Object("Canvas");
        canvas->AddComponent<engine::Canvas>().renderMode = mode;
        engine::GameObject& panelObject = UiObject("CoinTweenPanel", &canvas->transform());
        UiObject("Coins", &panelObject.transform());
        engine::GameObject& control = UiObject("BezierControlPoint", &panelObject.transform());
        control.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -300});
        UiObject("TempRect", &panelObject.transform());
        wallet = &UiObject("Wallet", &canvas->transform());
        wallet->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-400, 850});

        // The template lives outside the canvas, so it does not count among the children of Coins,
        // which the pool test expects to be exactly 20 or 40.
        engine::GameObject& coin = ctx.templates.CreateObject("Coin");
        coin.AddComponent<engine::RectTransform>();
        coin.AddComponent<engine::Image>();
        coin.AddComponent<CoinTween>();

        panel = &panelObject.AddComponent<CoinTweenPanel>();
        panel->coinTweenPrefab = &coin;
        // The callback captures this, so the kit must stay at one address: a copied kit's panel
        // would still write to the original's list.
        panel->onReceivedCoin = [this](int amount) { received.push_back(amount); };
        Frames(1);
    }
    [[nodiscard]] engine::Transform& Coins() const { return *panel->transform().Find("Coins"); }
    [[nodiscard]] int Flying() const {
        int n = 0;
        for (const auto& c : panel->Coins())
            if (c && c->gameObject().ActiveSelf()) ++n;
        return n;
    }
};

TEST(CoinTweenTest, AmountSplitsOverTwentyCoinsWithTheRemainderAndTheCompletionOnCoinZero) {
    CoinKit kit;
    int completions = 0;
    std::size_t reportsBeforeCompletion = 0;
    int completionFrame = -1;
    // 105 over 20 coins is 5 each with 5 left over: nineteen coins report 5, which makes 95, and
    // coin 0 reports 5 + 5 = 10.
    kit.panel->ShowCoins(
        glm::vec3(540, 960, 0), kit.wallet->transform(), 105, 1,
        [&] {
            ++completions;
            // Recorded inside the action to pin the order: the last coin's amount must be reported
            // before the completion runs.
            reportsBeforeCompletion = kit.received.size();
        },
        1.0f);
    for (int frame = 1; frame <= 120 && completionFrame < 0; ++frame) {
        kit.Frames(1);
        if (completions) completionFrame = frame;
    }
    ASSERT_EQ(kit.received.size(), 20u);
    for (std::size_t i = 0; i + 1 < kit.received.size(); ++i) EXPECT_EQ(kit.received[i], 5) << i;
    EXPECT_EQ(kit.received.back(), 10);  // coin 0 lands last, with the remainder
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(reportsBeforeCompletion, 20u);
    EXPECT_NEAR(completionFrame, 60, 1);  // the slowest coin flies for exactly the duration
    kit.Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kit.Flying(), 0);  // every coin swelled, faded and went idle
}

TEST(CoinTweenTest, SmallAmountsGoWholeOnCoinZero) {
    CoinKit kit;
    // 7 / 20 is 0 in whole numbers, so the whole 7 is remainder and goes to coin 0. Summing the
    // reports holds whether or not the other coins report a 0.
    kit.panel->ShowCoins(glm::vec3(540, 960, 0), kit.wallet->transform(), 7, 1, nullptr, 0.5f);
    kit.Frames(60);
    int total = 0;
    for (int r : kit.received) total += r;
    EXPECT_EQ(total, 7);
    EXPECT_EQ(kit.received.back(), 7);
}

TEST(CoinTweenTest, IdleCoinsAreReusedAndABatchInFlightIsLeftAlone) {
    CoinKit kit;
    engine::Transform& wallet = kit.wallet->transform();
    kit.panel->ShowCoins(glm::vec3(540, 960, 0), wallet, 40, 2, nullptr, 1.0f);
    EXPECT_EQ(kit.Coins().ChildCount(), 20);
    kit.Frames(20);
    std::vector<glm::vec3> firstBatch;
    for (const auto& c : kit.panel->Coins()) firstBatch.push_back(c->transform().Position());

    // A second launch while the first flies takes 20 more coins.
    kit.panel->ShowCoins(glm::vec3(100, 100, 0), wallet, 40, 2, nullptr, 1.0f);
    EXPECT_EQ(kit.Coins().ChildCount(), 40);
    kit.Frames(1);
    // The first 20 entries of the list are the first batch. Had the second launch taken one of
    // them, that coin would be back near (100, 100) after one frame.
    for (std::size_t i = 0; i < firstBatch.size(); ++i) {
        const CoinTween& coin = *kit.panel->Coins()[i];
        EXPECT_GT(glm::length(coin.transform().Position() - glm::vec3(100, 100, 0)), 1.0f) << i;
    }

    kit.Frames(120);
    ASSERT_EQ(kit.Flying(), 0);
    kit.panel->ShowCoins(glm::vec3(540, 960, 0), wallet, 40, 2, nullptr, 1.0f);
    EXPECT_EQ(kit.Coins().ChildCount(), 40);  // made none
    EXPECT_EQ(kit.Flying(), 20);
}

TEST(CoinTweenTest, RelaunchedCoinStartsWhiteAndUnscaledAfterItsSwell) {
    CoinKit kit;
    CoinTween& coin = kit.panel->ShowSingleCoin(glm::vec3(540, 960, 0), kit.wallet->transform(), 3, 1,
                                                CoinTween::IndexedSpeed, nullptr, 0.2f);
    kit.Frames(60);
    ASSERT_FALSE(coin.gameObject().ActiveSelf());
    EXPECT_EQ(coin.transform().LocalScale(), glm::vec3(2.0f));  // the swell finished before it went idle
    EXPECT_EQ(coin.image->color.a, 0.0f);
    EXPECT_EQ(kit.received, std::vector<int>{3});

    CoinTween& again = kit.panel->ShowSingleCoin(glm::vec3(540, 960, 0), kit.wallet->transform(), 3, 1,
                                                 CoinTween::IndexedSpeed, nullptr, 0.2f);
    EXPECT_EQ(&again, &coin);
    EXPECT_EQ(again.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(again.image->color, engine::Color::White());
    // Three frames are 0.05 s, well inside the new 0.2 s flight, so a scale other than 1 here
    // would mean the earlier swell still writes to the reused coin.
    kit.Frames(3);
    EXPECT_EQ(again.transform().LocalScale(), glm::vec3(1.0f));
}

TEST(CoinTweenTest, SpeedFactorOfIndexTenHalvesTheFlight) {
    CoinKit kit;
    int landedOn = -1;
    CoinTween& coin = *kit.panel->GetTweenList(1).front();
    // Index 10 with IndexedSpeed must fly twice as fast: 1 s is 60 frames, so the landing is due
    // after about 30. If the coin never lands, landedOn stays -1 and the check fails.
    coin.Move(
        10, glm::vec3(540, 960, 0), glm::vec3(540, 600, 0), kit.wallet->transform(), CoinTween::IndexedSpeed,
        [&] { landedOn = static_cast<int>(kit.ctx.time.frameCount); }, 1.0f);
    const int start = static_cast<int>(kit.ctx.time.frameCount);
    kit.Frames(60);
    EXPECT_NEAR(landedOn - start, 30, 1);
}

TEST(CoinTweenTest, CoinFollowsTheCurveToTheMovingTarget) {
    CoinKit kit;
    CoinTween& coin = *kit.panel->GetTweenList(1).front();
    const glm::vec3 start(540, 960, 0);
    const glm::vec3 mid(900, 400, 0);
    coin.Move(0, start, mid, kit.wallet->transform(), 1.0f, nullptr, 1.0f);
    kit.Frames(31);  // the 31st step draws the curve at t = 0.5 (the timer before that frame's advance)
    const glm::vec3 end = kit.wallet->transform().Position();
    const glm::vec3 expected = CoinTween::GetBezierPos(0.5f, start, mid, end);
    EXPECT_NEAR(glm::length(coin.transform().Position() - expected), 0.0f, 1.0f);
    // The expected point was computed before this move. Shifting the wallet right must pull the
    // coin right on the next frame, so Move has to read the target's position during the flight.
    kit.wallet->GetComponent<engine::RectTransform>()->SetAnchoredPosition({400, 850});
    kit.Frames(1);
    EXPECT_GT(coin.transform().Position().x, expected.x);  // the end point follows the target
}

TEST(CoinTweenTest, ZeroDurationNeverLandsNegativeLandsAtOnce) {
    CoinKit kit;
    int zeroLanded = 0;
    int negativeLanded = 0;
    auto coins = kit.panel->GetTweenList(2);
    // Zero leaves the coin at its start and its action does not run, while a negative duration
    // runs the action once. Code that waits for a landing must not pass zero.
    coins[0]->Move(
        0, {1, 1, 0}, {2, 2, 0}, kit.wallet->transform(), 1.0f, [&] { ++zeroLanded; }, 0.0f);
    coins[1]->Move(
        0, {1, 1, 0}, {2, 2, 0}, kit.wallet->transform(), 1.0f, [&] { ++negativeLanded; }, -1.0f);
    kit.Frames(30);
    EXPECT_EQ(zeroLanded, 0);
    EXPECT_EQ(coins[0]->transform().Position(), glm::vec3(1, 1, 0));
    EXPECT_EQ(negativeLanded, 1);
}

struct ControlCase {
    int type;
    float minX, maxX, minY, maxY;
    bool wholeNumbers;
};

TEST(CoinTweenTest, ControlPointsScatterByTypeScaledByTheCanvasMode) {
    const ControlCase cases[] = {
        {1, -1.5f, 1.5f, -2, -1, false}, {2, -2, 3, -3, -1, true}, {3, -5, 6, -3, 2, true},
        {4, -5, 6, -3, -1, true},        {5, -5, 7, -8, -1, true}, {0, 0, 0, 0, 0, true},
        {9, 0, 0, 0, 0, true},
    };
    for (const auto mode :
         {engine::Canvas::RenderMode::ScreenSpaceCamera, engine::Canvas::RenderMode::ScreenSpaceOverlay}) {
        CoinKit kit(mode);
        // An overlay canvas scatters 100 times wider: type 2 reaches x from -200 to 300 there, and
        // from -2 to 3 on a camera canvas. Dividing by m lets one table serve both.
        const float m = mode == engine::Canvas::RenderMode::ScreenSpaceCamera ? 1.0f : 100.0f;
        const glm::vec3 c = kit.panel->transform().Find("BezierControlPoint")->Position();
        for (const ControlCase& k : cases) {
            glm::vec2 lo(1e9f), hi(-1e9f);
            // Type 5 has the widest x, 13 whole values from -5 to 7, so the chance that 2000 draws
            // miss an end is negligible.
            for (int i = 0; i < 2000; ++i) {
                const glm::vec3 off = (kit.panel->GetBezierPosByType(k.type) - c) / m;
                EXPECT_EQ(off.z, 0.0f);
                if (k.wholeNumbers) {
                    EXPECT_NEAR(off.x, std::round(off.x), 1e-3f) << k.type;
                    EXPECT_NEAR(off.y, std::round(off.y), 1e-3f) << k.type;
                }
                lo = glm::min(lo, glm::vec2(off));
                hi = glm::max(hi, glm::vec2(off));
            }
            const float slack = k.wholeNumbers ? 1e-3f : 0.05f;  // the float range is only nearly reached
            EXPECT_NEAR(lo.x, k.minX, slack) << k.type;
            EXPECT_NEAR(hi.x, k.maxX, slack) << k.type;
            // The y bounds keep the tight slack even for type 1, where x alone may fall short of
            // its ends.
            EXPECT_NEAR(lo.y, k.minY, 1e-3f) << k.type;
            EXPECT_NEAR(hi.y, k.maxY, 1e-3f) << k.type;
        }
    }
}

}  // namespace
