/*
 * Checks the timing, prices, positions and stars of a sale through the sell panel. A sale is
 * started with a number of offers, time is stepped by frames or seconds, and buttons are pressed
 * through their click events; the outcome is read from the panel and from the amounts gathered in
 * transitions. An accepted offer adds its price there, the way to the sell scene adds -1. The
 * waits build on each other: the first bubble comes after one second, the buttons about three
 * later, and the price goes out three seconds after the accept.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "support/game/SaleFixture.h"
#include "ui/UIManager.h"

namespace {

using Quillory::UI::SellPanel;

// Presses a button the way a finger does, through its click.
void Press(engine::Button* b) {
    // A fatal assertion leaves only this helper; the calling test goes on. The click is invoked
    // whether or not the button can be answered, so the panel itself has to turn a press away.
    ASSERT_NE(b, nullptr);
    b->onClick.Invoke();
}

TEST(SellPanelTest, OffersTextAndRounding) {
    EXPECT_EQ(SellPanel::OffersText(2), "2 OFFERS REMAINING");
    EXPECT_EQ(SellPanel::OffersText(1), "1 OFFER REMAINING");
    EXPECT_EQ(SellPanel::OffersText(0), "0 OFFERS REMAINING");
    // Halves go to the even neighbour: 250.5 gives 250 but 251.5 gives 252, and 0.5 gives 0.
    const std::pair<float, int> cases[] = {{250.5f, 250},  {251.5f, 252}, {0.5f, 0}, {1.5f, 2},
                                           {249.49f, 249}, {399.9f, 400}, {0.0f, 0}, {200.0f, 200}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(SellPanel::RoundPrice(x), expected) << x;
}

TEST(SellPanelTest, ThreeOffersCountDownAndTheLastHasNoDecline) {
    AuctionFixture f;
    f.Start(3);
    EXPECT_EQ(f.Offers(), "2 OFFERS REMAINING");
    // The first bubble shows up one second after the Auction message.
    EXPECT_NEAR(f.FramesUntilBubble(), 60, 1);
    // The buttons come about three seconds after the bubble.
    EXPECT_FALSE(f.Panel().Answerable(f.Panel().decline.Get()));
    f.Seconds(3.1f);
    ASSERT_TRUE(f.Panel().Answerable(f.Panel().decline.Get()));
    EXPECT_NEAR(f.BubbleAlpha(), 1.0f, 1e-4f);

    Press(f.Panel().decline.Get());
    EXPECT_EQ(f.Offers(), "1 OFFER REMAINING");
    // Read right after the press, before a frame has moved the old bubble.
    const float oldY = f.Panel().priceRect->AnchoredPosition().y;
    // 1.9 s is 114 frames at 60 a second, so about 6 of the 120 to the next bubble are left for
    // the count below.
    f.Seconds(1.9f);
    EXPECT_GT(f.Panel().priceRect->AnchoredPosition().y, oldY + 150) << "the old bubble rises";
    EXPECT_LT(f.BubbleAlpha(), 0.05f) << "and fades";
    EXPECT_NEAR(f.FramesUntilBubble(), 6, 1) << "the new one shows up two seconds after the press";
    f.Seconds(3.2f);
    Press(f.Panel().decline.Get());
    EXPECT_EQ(f.Offers(), "0 OFFERS REMAINING");
    // Two seconds to the bubble and about three more to the buttons, with half a second to spare.
    f.Seconds(5.5f);
    EXPECT_TRUE(f.Panel().Answerable(f.Panel().accept.Get()));
    EXPECT_FALSE(f.Panel().Answerable(f.Panel().decline.Get())) << "the last offer can only be accepted";
    // The decline button stayed away: a press on it does nothing (no sale for nothing).
    Press(f.Panel().decline.Get());
    // A sale sends its price three seconds after the press, so four are enough for a wrong one to
    // show.
    f.Seconds(4);
    EXPECT_TRUE(f.transitions.empty());
    EXPECT_TRUE(f.Panel().gameObject().ActiveSelf());
}

TEST(SellPanelTest, AcceptStrikesAndSendsThePriceThreeSecondsLaterOnce) {
    AuctionFixture f;
    f.Start(2);
    f.Seconds(4.2f);
    ASSERT_TRUE(f.Panel().Answerable(f.Panel().accept.Get()));
    auto& ui = Quillory::Manager::UIManager::Instance();
    engine::Animator* chosen = ui.buyer.Get();
    ASSERT_NE(chosen, nullptr);
    // Kept before the press: buying moves the figure by (0, -0.2, -0.4), and the reset has to
    // bring it back here.
    const glm::vec3 stood = chosen->transform().Position();
    const int price = f.Panel().curMoney;
    const std::int64_t pressed = f.ctx.time.frameCount;
    Press(f.Panel().accept.Get());
    Press(f.Panel().accept.Get());   // a second press in the slide-away second
    Press(f.Panel().decline.Get());  // and the other button
    f.Frames(30);
    EXPECT_TRUE(chosen->GetBool("buy"));
    EXPECT_NEAR(glm::distance(chosen->transform().Position(), stood + glm::vec3(0, -0.2f, -0.4f)), 0.0f,
                1e-4f);
    f.Seconds(4);
    // Comparing the whole list also shows that the three presses sent one price between them. It
    // is due 180 frames after the first press, three seconds at 60 a second.
    ASSERT_EQ(f.transitions, std::vector<int>{price});
    EXPECT_NEAR(static_cast<double>(f.transitionFrames[0] - pressed), 180.0, 2.0);
    EXPECT_FALSE(f.Panel().gameObject().ActiveSelf());
    EXPECT_NEAR(f.sale.scenery.hammer->EulerAngles().x, f.Panel().hammerRotate.x, 0.5f)
        << "the hammer is back";

    ui.BuyerReset();
    EXPECT_FALSE(chosen->GetBool("buy"));
    EXPECT_NEAR(glm::distance(chosen->transform().Position(), stood), 0.0f, 1e-4f);
    ui.BuyerReset();  // a second reset does not lift the figure further
    EXPECT_NEAR(glm::distance(chosen->transform().Position(), stood), 0.0f, 1e-4f);
}

TEST(SellPanelTest, HiddenPlacesStayPutOverManySales) {
    AuctionFixture f;
    // Taken before any sale, while the button and the box still stand in their hidden places.
    const glm::vec3 declineHidden = f.Panel().decline->transform().Position();
    const glm::vec3 boxHidden = f.Panel().auctionTimeUI->transform().Parent()->Position();
    // Sending away something already hidden must not shift it; over three rounds even a small
    // shift would add up past the 0.01 allowed.
    for (int sale = 0; sale < 3; ++sale) {
        f.Start(1);  // a single offer: no decline, no offers box, yet both are sent away at the end
        f.Seconds(4.5f);
        Press(f.Panel().accept.Get());
        f.Seconds(4);
    }
    EXPECT_NEAR(glm::distance(f.Panel().decline->transform().Position(), declineHidden), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(f.Panel().auctionTimeUI->transform().Parent()->Position(), boxHidden), 0.0f,
                0.01f);
    EXPECT_EQ(f.transitions.size(), 3u);
}

TEST(SellPanelTest, PricesStayUnderTheCeilingOfTheScore) {
    AuctionFixture f;
    f.Start(1);
    // The ceiling is 200 * (1 + score): 200 for a score of 0, 400 for 1. Among 3000 drawn prices
    // one has to pass 190 or 380, so a range that ignored the score would fail too.
    for (const float score : {0.0f, 1.0f}) {
        f.Panel().percent = score;
        int most = 0;
        for (int i = 0; i < 3000; ++i) {
            f.Panel().FlyPriceIn(true);
            EXPECT_GE(f.Panel().curMoney, 0);
            EXPECT_LE(f.Panel().curMoney, 200 * (1 + score));
            most = std::max(most, f.Panel().curMoney);
            EXPECT_EQ(f.Panel().priceTxt->text, "$" + std::to_string(f.Panel().curMoney));
        }
        EXPECT_GT(most, 190 * (1 + score)) << "the ceiling is reachable";
    }
}

TEST(SellPanelTest, BubbleStandsOverTheChosenBuyer) {
    AuctionFixture f;
    // The buyer in the middle: nothing else of the interface is in the way there.
    auto& people = Quillory::Manager::UIManager::Instance().people;
    // Set before the start, so that no other buyer can be drawn.
    people = {people[1]};
    f.Start(1);
    f.Seconds(1.1f);
    const glm::vec2 head = f.OverTheBuyer();
    const glm::vec2 drawn = f.Panel().priceRect->transform().Position();
    EXPECT_NEAR(drawn.x, head.x, 2.0f);
    EXPECT_GT(drawn.y, head.y);
    EXPECT_LT(drawn.y, head.y + 60.0f);  // on its pointer, risen a little since
    EXPECT_NEAR(f.PointerTip().x, head.x, 2.0f);
}

TEST(SellPanelTest, TheStarsOfTheDrawingShowForTheWholeSaleOnly) {
    // The sale counts stars as the finish panel showed them.
    const std::pair<float, int> bands[] = {{0.0f, 0}, {0.29f, 0}, {0.3f, 1}, {0.59f, 1},
                                           {0.6f, 2}, {0.89f, 2}, {0.9f, 3}, {1.0f, 3}};
    // Each band takes in its lower edge: 0.3 is already one star, 0.6 two and 0.9 three.
    for (const auto& [score, stars] : bands) EXPECT_EQ(SellPanel::StarsFor(score), stars) << score;

    AuctionFixture f;
    engine::GameObject& row = f.Panel().starsRow->gameObject();
    f.Send<GameMessage::FinishDraw>(0.65f);  // the drawing's score, told as it finished
    f.Send<GameMessage::SellUIBtn>();
    EXPECT_FALSE(row.ActiveInHierarchy()) << "not before the sell scene";
    f.Start(2);
    f.Seconds(0.5f);
    ASSERT_TRUE(row.ActiveInHierarchy());
    // The score of 0.65 lies between 0.6 and 0.9, hence two lit stars.
    int lit = 0;
    for (const auto& star : f.Panel().stars) lit += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, 2);
    // Five seconds in all, past the buttons at about four, so the accept below is taken; the panel
    // closes three seconds after it.
    f.Seconds(4.5f);
    EXPECT_TRUE(row.ActiveInHierarchy()) << "through the offers";
    f.Panel().accept->onClick.Invoke();
    f.Seconds(3.5f);
    EXPECT_FALSE(row.ActiveInHierarchy()) << "gone with the sale";
}

TEST(SellPanelTest, SellButtonSendsTheWayToTheSellScene) {
    AuctionFixture f;
    f.Send<GameMessage::SellUIBtn>();
    EXPECT_TRUE(f.Panel().gameObject().ActiveSelf());
    ASSERT_TRUE(f.Panel().sellInAuction->gameObject().ActiveInHierarchy());
    Press(f.Panel().sellInAuction.Get());
    EXPECT_FALSE(f.Panel().sellInAuction->gameObject().ActiveSelf());
    // The -1 stands where a sale would put its price, so this message cannot be taken for an offer
    // of 0.
    EXPECT_EQ(f.transitions, std::vector<int>{-1});
}

TEST(SellPanelTest, SingleFigureMakesEveryOffer) {
    AuctionFixture f;
    auto& ui = Quillory::Manager::UIManager::Instance();
    // With the list cut to one, twenty draws must each give that figure; once it is empty the draw
    // has to throw, as there is nobody to return.
    ui.people.resize(1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(&ui.GetRandomBuyer(), ui.people[0].Get());
    ui.people.clear();
    EXPECT_THROW((void)ui.GetRandomBuyer(), std::runtime_error);
}

}  // namespace
