// The level map and the shop pressed by input scripts, as a finger or the mouse presses them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "support/harness/ScriptedGame.h"
#include "ui/LevelMapPanel.h"
#include "ui/PlayPanel.h"
#include "ui/ShopPanel.h"
#include "ui/ShopWallet.h"
#include "ui/UIManager.h"

namespace {

using QUARN::Util::Tools::SaveExtend;
using Quillory::Manager::LevelManager;
using Quillory::Manager::UIManager;
using quillory_test::ScriptedGame;

Quillory::UI::LevelMapPanel& Map() {
    return *UIManager::Instance().GetPanel<Quillory::UI::LevelMapPanel>();
}
Quillory::UI::ShopPanel& Shop() {
    return *UIManager::Instance().GetPanel<Quillory::UI::ShopPanel>();
}

// A tap at the centre of `button`, in the script's canvas pixels (origin top left).
std::string TapOn(const engine::Button* button) {
    glm::vec2 corners[4];
    button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const glm::vec2 c = (corners[0] + corners[2]) * 0.5f;
    return "tap " + std::to_string(c.x) + " " + std::to_string(1920.0f - c.y) + "\n";
}

TEST(ScriptedMap, ADragScrollsALockedCardRefusesAndAFinishedOnePlaysAgain) {
    ScriptedGame game(6);
    ASSERT_TRUE(game.built);
    ASSERT_TRUE(game.Play("wait 2\ntap button:MapButton\nwait 0.5\n")) << game.error;
    ASSERT_TRUE(Map().IsOpen());
    EXPECT_EQ(Map().cards.size(), static_cast<std::size_t>(game.Game().OrderCount())) << "a card a level";
    EXPECT_EQ(Quillory::UI::LevelMapPanel::StateOf(5, 30), Quillory::UI::LevelMapPanel::CardState::Current);
    EXPECT_EQ(Quillory::UI::LevelMapPanel::StateOf(6, 30), Quillory::UI::LevelMapPanel::CardState::Locked);
    EXPECT_FALSE(Map().openBtn->gameObject().ActiveSelf()) << "the desk's buttons hide under the sheet";

    // A locked card takes no press; a drag that starts on a card scrolls and chooses nothing.
    ASSERT_TRUE(game.Play(TapOn(Map().cards[8].button.Get()) + "wait 0.3\n")) << game.error;
    EXPECT_TRUE(Map().IsOpen());
    const float before = Map().scroll->Offset();
    ASSERT_TRUE(game.Play("down button:Card5\nmove 540 300 0.4\nup\nwait 0.3\n")) << game.error;
    EXPECT_TRUE(Map().IsOpen());
    EXPECT_GT(Map().scroll->Offset(), before + 300) << "dragged up, the cards move up";
    EXPECT_EQ(LevelManager::Instance().Level(), 6);
    // The wheel turned towards the user scrolls back to the top.
    for (int i = 0; i < 30; ++i) {
        game.ctx.input.PointerMove({540, 960});
        game.ctx.input.Wheel(1);
        game.Run(1.0f / 60.0f);
    }
    EXPECT_EQ(Map().scroll->Offset(), 0.0f);

    ASSERT_TRUE(game.Play("tap button:Card2\nwait 3.5\n")) << game.error;
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_EQ(LevelManager::Instance().Level(), 2);
    EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 6);
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), 6);
    // The map marks the level in play; the player's own stays open to go back to.
    ASSERT_TRUE(game.Play("tap button:MapButton\nwait 0.5\n")) << game.error;
    EXPECT_EQ(Quillory::UI::LevelMapPanel::StateOf(1, 30), Quillory::UI::LevelMapPanel::CardState::Playing);
    ASSERT_TRUE(game.Play("tap button:Card6\nwait 3.5\n")) << game.error;
    EXPECT_EQ(LevelManager::Instance().Level(), 6);
    EXPECT_FALSE(LevelManager::Instance().Replaying());
}

TEST(ScriptedShop, BuyingShowsTheNewTotalAtOnceAndPutsTheItemOnTheDesk) {
    ScriptedGame game(1);
    ASSERT_TRUE(game.built);
    SaveExtend::Save<int>(1000, Quillory::UI::PlayPanel::DrawMoney);
    ASSERT_TRUE(game.Play("wait 2\ntap button:ShopButton\nwait 0.5\n")) << game.error;
    ASSERT_TRUE(Shop().IsOpen());
    // The sheet covers the desk's wallet: the shop shows the coins itself.
    ASSERT_TRUE(Shop().walletText);
    EXPECT_EQ(Shop().walletText->text, "1000");
    EXPECT_TRUE(Shop().walletText->gameObject().ActiveInHierarchy());
    const ShopCatalogue& catalogue = *Shop().catalogue;
    const DeskTheme& desk = catalogue.desks[1];
    const PenStyle& pen = catalogue.pens[1];
    ASSERT_LE(desk.price + pen.price, 1000);
    const auto* deskRenderer = game.ctx.scene.Find("Desk")->GetComponent<engine::MeshRenderer>();
    const auto deskTexture = deskRenderer->SharedMaterial()->GetTexture("_MainTex");

    ASSERT_TRUE(game.Play(TapOn(Shop().ActionFor(desk.id)) + "wait 0.1\n")) << game.error;
    const auto* play = UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
    EXPECT_EQ(play->money, 1000 - desk.price);
    EXPECT_EQ(play->moneyTxt->text, std::to_string(1000 - desk.price));
    EXPECT_EQ(Shop().walletText->text, std::to_string(1000 - desk.price));
    EXPECT_EQ(SaveExtend::Get<int>(Quillory::UI::PlayPanel::DrawMoney, 1), 1000 - desk.price);
    EXPECT_NE(deskRenderer->SharedMaterial()->GetTexture("_MainTex"), deskTexture) << "the new desk is laid";
    const Quillory::UI::ShopWallet wallet(catalogue);
    EXPECT_EQ(wallet.ChosenDesk().id, desk.id);

    ASSERT_TRUE(game.Play("tap button:PensTab\nwait 0.3\n")) << game.error;
    ASSERT_TRUE(game.Play(TapOn(Shop().ActionFor(pen.id)) + "wait 0.1\ntap button:CloseButton\nwait 0.3\n"))
        << game.error;
    EXPECT_FALSE(Shop().IsOpen());
    EXPECT_EQ(play->money, 1000 - desk.price - pen.price);
    EXPECT_EQ(wallet.ChosenPen().id, pen.id);
    // The pens in the rack wear the style's cap at once.
    const auto& body = game.PenNo(0).meshRenderers[1]->gameObject();
    bool capped = false;
    for (const engine::Transform* part : body.transform().Parent()->Children())
        capped |= part->gameObject().name == "Cap";
    EXPECT_TRUE(capped);
}

}  // namespace
