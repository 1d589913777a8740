/*
 * Sends the Transition message with an amount and follows what the wallet does with it. The new
 * total is stored first, then the number shown catches up in steps while coins fly, and the cover
 * closes after that; with nothing earned the cover closes at once. The tests therefore compare two
 * values: the stored one under DrawMoney and the shown one in money, which lags behind it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/FilePreferenceStore.h"
#include "framework/tools/SaveExtend.h"
#include "support/PngWriter.h"
#include "support/game/SaleFixture.h"
#include "ui/PlayPanelTransition.h"

namespace {

using QUARN::Util::Tools::SaveExtend;
constexpr const char* DrawMoney = Quillory::UI::PlayPanel::DrawMoney;

TEST(TransitionTest, CountUpFor105FromZeroStoresFirstThenStepsFrameByFrame) {
    SaleFixture f;
    auto& wallet = f.Play();
    ASSERT_EQ(wallet.money, 0);
    f.Send<GameMessage::Transition>(105);
    // The fallback of 1 is neither the old 0 nor 105, so a missing key can't pass.
    EXPECT_EQ(SaveExtend::Get<int>(DrawMoney, 1), 105) << "stored before any animation";
    // The first value is read before a frame has run and is already 20. From there it goes by tens
    // to 100, then by ones to 105.
    std::vector<int> shown{wallet.money};
    for (int i = 0; i < 20; ++i) {
        f.Frames(1);
        if (wallet.money != shown.back()) shown.push_back(wallet.money);
    }
    const std::vector<int> expected{20, 30, 40, 50, 60, 70, 80, 90, 100, 101, 102, 103, 104, 105};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(wallet.moneyTxt->text, "105");
    // Coins are in the air, and the cover waits 2 s after the count.
    int flying = 0;
    for (const auto& c : wallet.coinTweenPanel->Coins()) flying += c->gameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(flying, 20);
    // Together with the frames left over from the loop this stays under 2 s; the next 0.6 s goes
    // past it.
    f.Seconds(1.6f);
    EXPECT_EQ(wallet.transitionImg->fillAmount, 0.0f);
    f.Seconds(0.6f);
    EXPECT_GT(wallet.transitionImg->fillAmount, 0.0f);
}

TEST(TransitionTest, NothingEarnedClosesTheCoverAtOnce) {
    for (const int get : {-1, 0}) {
        SaleFixture f;
        SaveExtend::Save(7, DrawMoney);
        f.Send<GameMessage::Transition>(get);
        f.Frames(2);
        EXPECT_EQ(SaveExtend::Get<int>(DrawMoney, 1), 7) << get;
        EXPECT_GT(f.Play().transitionImg->fillAmount, 0.0f) << get;
        for (const auto& c : f.Play().coinTweenPanel->Coins()) EXPECT_FALSE(c->gameObject().ActiveSelf());
    }
}

TEST(TransitionTest, WalletSaturatesAtTheLargestAmount) {
    SaleFixture f;
    f.Play().money = 2147483600;
    // The plain sum, 2147484000, does not fit an int. Only 47 are left to count up to the limit,
    // so ten frames are enough.
    f.Send<GameMessage::Transition>(400);
    EXPECT_EQ(SaveExtend::Get<int>(DrawMoney, 1), 2147483647);
    f.Frames(10);
    EXPECT_EQ(f.Play().money, 2147483647);
}

// A kill mid count-up: the file on disk already holds the new total, read by a fresh store as a restarted
// game would.
TEST(TransitionTest, NewTotalIsOnDiskWhileCoinsFly) {
    const std::filesystem::path dir = quillory_test::TestOutputPath("kill-during-countup");
    // Clears what an earlier run left, so an old total of 250 can't satisfy the check.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SaleFixture f;
    f.ctx.SetPrefs(std::make_unique<engine::FilePreferenceStore>(dir, f.ctx.log));
    f.Send<GameMessage::Transition>(250);
    f.Frames(3);
    ASSERT_LT(f.Play().money, 250) << "still counting";
    engine::Log log;
    engine::FilePreferenceStore reopened(dir, log);
    EXPECT_EQ(reopened.GetInt(DrawMoney, 0), 250);
}

}  // namespace
