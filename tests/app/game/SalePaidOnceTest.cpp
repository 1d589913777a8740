// The sale is paid at the press on accept, wallet and level in one save; the rest of the road saves
// nothing new.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/game/GameScene.h"
#include "app/game/ui/DeskPanels.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/FilePreferenceStore.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "support/SteppedContext.h"
#include "ui/PlayPanel.h"
#include "ui/SellPanel.h"
#include "ui/UIManager.h"

namespace {

using QUARN::Util::Tools::SaveExtend;
using Quillory::Manager::LevelManager;
using Quillory::UI::PlayPanel;
using Quillory::UI::SellPanel;

// Reads byte for byte, so two saves compare equal only if nothing in them differs. A file that
// can't be opened gives an empty string, not an error.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Sale {
    const char* name;
    std::optional<int> walletBefore;  // none: a fresh wallet
    int price;
    std::optional<int> walletAfter;  // as stored; none: never stored
};

class SalePaidOnce : public ::testing::TestWithParam<Sale> {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's in the string itself, so dir is taken
        // from pattern only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-sale-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The store as a fresh start finds it.
    [[nodiscard]] std::pair<std::optional<int>, std::optional<int>> OnDisk() const {
        // A second store on the same directory reads the files anew, so a value the game holds
        // only in memory does not show up here.
        engine::Log log;
        engine::FilePreferenceStore store(dir, log);
        return {store.GetInt("Level"), store.GetInt(PlayPanel::DrawMoney)};
    }

    std::filesystem::path dir;
};

TEST_P(SalePaidOnce, TheAcceptPressSavesWalletAndNextLevelTogetherAndNothingLaterSavesAgain) {
    const Sale& c = GetParam();
    quillory_test::SteppedContext ctx;  // stepped as the game steps it
    engine::Haptics::Get().SetBackend(std::make_shared<engine::RecordingHapticBackend>());
    ctx.screen = {1080, 1920};
    ctx.SetPrefs(std::make_unique<engine::FilePreferenceStore>(dir, ctx.log));
    engine::PreferenceValues before{{"Level", 3}};
    // For a fresh wallet the key is left out altogether, which the store tells apart from a stored
    // 0.
    if (c.walletBefore) before.emplace(PlayPanel::DrawMoney, *c.walletBefore);
    SaveExtend::SaveTogether(before);
    // Taken with the level still at 3. The .bak is compared with it later: one save leaves there
    // the file as it stood before, a second would leave the paid one.
    const std::string beforeBytes = Bytes(dir / "prefs.json");
    // The game as it is assembled to play: the desk, its panels and the sale.
    const auto game = quillory::BuildGameScene(ctx, QUILLORY_SOURCE_DIR "/assets");
    ASSERT_TRUE(game && game->sale);
    quillory::BuildDeskPanels(ctx, *game->canvas, QUILLORY_SOURCE_DIR "/assets", [] {},
                              {engine::Handle<Quillory::UI::UIPanel>(game->sale->sellPanel)});
    PlayPanel* wallet = Quillory::Manager::UIManager::Instance().GetPanel<PlayPanel>();
    ASSERT_NE(wallet, nullptr);
    quillory::ConnectSale(ctx, *game->sale, *wallet);
    ctx.RunFrames(2);
    ASSERT_EQ(LevelManager::Instance().Level(), 3);

    SellPanel& panel = *game->sale->sellPanel;
    using QUARN::Message::Send;
    Send<GameMessage::SellUIBtn>();
    panel.sellInAuction->onClick.Invoke();
    ctx.RunFrames(150);
    Send<GameMessage::Auction>();
    // Stops at the first frame the offer can be answered, at the latest after 600; the assertion
    // that follows turns a timeout into a failure.
    for (int i = 0; i < 600 && !panel.Answerable(panel.accept.Get()); ++i) ctx.RunFrames(1);
    ASSERT_TRUE(panel.Answerable(panel.accept.Get()));
    // The drawn offer is replaced by the case's price, since the press pays what curMoney holds.
    panel.curMoney = c.price;
    panel.accept->onClick.Invoke();

    // No frame has run since the press, so the save has to happen inside the click itself. The
    // stored level is already 4 while the manager still says 3.
    EXPECT_EQ(OnDisk(), std::make_pair(std::optional<int>(4), c.walletAfter)) << "saved at the press";
    EXPECT_EQ(Bytes(dir / "prefs.json.bak"), beforeBytes) << "in one save";
    EXPECT_EQ(LevelManager::Instance().Level(), 3) << "the level itself moves on after the cover";
    const std::string paid = Bytes(dir / "prefs.json");

    for (int i = 0; i < 60 * 15 && LevelManager::Instance().Level() == 3; ++i) ctx.RunFrames(1);
    ASSERT_EQ(LevelManager::Instance().Level(), 4);
    ctx.RunFrames(180);
    EXPECT_EQ(LevelManager::Instance().Level(), 4) << "advanced once";
    EXPECT_EQ(wallet->money, c.walletAfter.value_or(0));
    EXPECT_EQ(Bytes(dir / "prefs.json"), paid) << "the later saves change nothing";
    // Saving the same values again would leave prefs.json as it is but put the paid file in the
    // .bak, so only this check catches it.
    EXPECT_EQ(Bytes(dir / "prefs.json.bak"), beforeBytes) << "and write nothing";
}

// FullWallet would come to 2147484000, past the largest int, and is held at 2147483647.
// NothingEarnedOnAFreshWallet wants no wallet key at all, though the level is saved. The names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Sales, SalePaidOnce,
                         ::testing::Values(Sale{"Paid", 40, 120, 160},
                                           Sale{"FirstSale", std::nullopt, 250, 250},
                                           Sale{"NothingEarned", 40, 0, 40},
                                           Sale{"NothingEarnedOnAFreshWallet", std::nullopt, 0, std::nullopt},
                                           Sale{"FullWallet", 2147483600, 400, 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
