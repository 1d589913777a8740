// The sale on every screen shape the game supports: each bubble, the offers box, the stars and the buttons
// stand clear of the rest of the interface and of each other, and away means wholly off screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/SaleFixture.h"
#include "ui/UIManager.h"

namespace {

using Quillory::UI::SellPanel;

struct Box {
    glm::vec2 low, high;
};

Box Drawn(const engine::RectTransform& rect) {
    glm::vec2 c[4];
    rect.GetWorldCorners(c);
    Box b{c[0], c[0]};
    for (const glm::vec2& p : c) {
        b.low = glm::min(b.low, p);
        b.high = glm::max(b.high, p);
    }
    return b;
}

bool Overlap(const Box& a, const Box& b) {
    return a.low.x < b.high.x - 0.5f && b.low.x < a.high.x - 0.5f && a.low.y < b.high.y - 0.5f &&
           b.low.y < a.high.y - 0.5f;
}

struct Named {
    std::string name;
    Box box;
};

const engine::Screen Shapes[] = {{1080, 1920}, {390, 844}, {360, 800}, {412, 915}, {1080, 2520}, {768, 1024}};

struct Sale : AuctionFixture {
    explicit Sale(engine::Screen screen) : AuctionFixture(screen) {
        Play().colorfulPaperUI->SetActive(true);  // the goal card stays up through the sale
    }

    engine::RectTransform& Rect(const char* name) const {
        engine::GameObject* go = ctx.scene.Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<engine::RectTransform>();
    }
    // The desk's interface that the sale must leave in sight, found by name.
    std::vector<Named> Desk() const {
        std::vector<Named> out;
        for (const char* name : {"Preview", "LevelLabel", "Wallet", "SettingButton"})
            out.push_back({name, Drawn(Rect(name))});
        out.push_back({"WalletCoin", Drawn(*Play().moneyImg)});
        return out;
    }
    [[nodiscard]] Box Screen() const {
        return {{0, 0}, {static_cast<float>(ctx.screen.width), static_cast<float>(ctx.screen.height)}};
    }
    [[nodiscard]] bool OnScreen(const Box& b) const { return Overlap(b, Screen()); }
    // The parts of the sale that can be seen now.
    std::vector<Named> SaleParts() const {
        std::vector<Named> out;
        const SellPanel& p = Panel();
        if (p.priceImg->color.a > 0.01f || p.priceTxt->color.a > 0.01f)
            out.push_back({"bubble", Drawn(*p.priceRect)});
        const Box box =
            Drawn(*p.auctionTimeUI->transform().Parent()->gameObject().GetComponent<engine::RectTransform>());
        if (OnScreen(box)) out.push_back({"offers box", box});
        if (p.starsRow->gameObject().ActiveInHierarchy()) out.push_back({"stars", Drawn(*p.starsRow)});
        for (const auto* b : {p.accept.Get(), p.decline.Get()}) {
            const Box at = Drawn(*b->GetComponent<engine::RectTransform>());
            if (OnScreen(at)) out.push_back({b->gameObject().name, at});
        }
        return out;
    }
    // Every visible part of the sale lies on screen and overlaps nothing else; counts the frames with a
    // bubble, so a run that never showed one does not pass.
    void CheckFrame(int& bubbleFrames) {
        const std::vector<Named> desk = Desk(), parts = SaleParts();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Named& part = parts[i];
            if (part.name == "bubble") {
                ++bubbleFrames;
                EXPECT_GE(part.box.low.x, 0.0f) << "bubble off the left edge";
                EXPECT_LE(part.box.high.x, Screen().high.x) << "bubble off the right edge";
                EXPECT_LE(part.box.high.y, Screen().high.y) << "bubble off the top";
            }
            for (const Named& d : desk)
                EXPECT_FALSE(Overlap(part.box, d.box))
                    << part.name << " covers " << d.name << " " << part.box.low.x << "," << part.box.low.y
                    << " " << part.box.high.x << "," << part.box.high.y << " f" << ctx.time.frameCount;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(part.box, parts[j].box)) << part.name << " covers " << parts[j].name;
        }
    }
    // One auction of `offers` offers, drawn without starting more than one.
    void StartOnce(int offers) {
        Send<GameMessage::SellUIBtn>();
        Panel().auctionMaxTime = offers;
        for (std::uint64_t seed = 1;; ++seed) {
            ctx.random.Seed(seed);
            if (ctx.random.Range(1, offers + 1) != offers) continue;
            ctx.random.Seed(seed);
            Send<GameMessage::Auction>();
            return;
        }
    }
    void Press(engine::Button* b) { b->onClick.Invoke(); }
};

TEST(SaleLayoutTest, EveryBuyersBubbleAndThePartsOfTheSaleStayClearAtEveryShape) {
    for (const engine::Screen& shape : Shapes)
        for (std::size_t buyer = 0; buyer < 5; ++buyer) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " buyer " +
                         std::to_string(buyer));
            Sale f(shape);
            auto& ui = Quillory::Manager::UIManager::Instance();
            ASSERT_EQ(ui.people.size(), 5u);
            ui.people = {ui.people[buyer]};
            f.StartOnce(2);
            int bubbleFrames = 0;
            // The first offer with its box and both buttons, a decline, then the last offer alone.
            for (int frame = 0; frame < 60 * 5; ++frame) {
                f.Frames(1);
                f.CheckFrame(bubbleFrames);
            }
            ASSERT_TRUE(f.Panel().Answerable(f.Panel().decline.Get()));
            // Wherever the bubble had to go, its pointer reaches over its buyer (risen with it since); a
            // bubble that had to sit lower than that points straight down at the buyer.
            const float risen = 50.0f * f.canvas->GetComponent<engine::Canvas>()->LastScaleFactor();
            const glm::vec2 over = f.OverTheBuyer() + glm::vec2(0, risen);
            const glm::vec2 bottom(f.Panel().priceRect->transform().Position());
            if (over.y < bottom.y) {
                EXPECT_LT(f.PointerMiss(over), 3.0f);
            } else {
                EXPECT_LT(f.PointerTip().y, bottom.y);
                EXPECT_LT(std::abs(f.PointerTip().x - over.x), 3.0f)
                    << "when the pointer reaches that far across";
            }
            f.Press(f.Panel().decline.Get());
            for (int frame = 0; frame < 60 * 6; ++frame) {
                f.Frames(1);
                f.CheckFrame(bubbleFrames);
            }
            EXPECT_GT(bubbleFrames, 60 * 5);
            if (::testing::Test::HasFailure()) return;  // one shape's faults are enough to read
        }
}

TEST(SaleLayoutTest, AwayTheButtonsAndTheBoxStandWhollyOffScreenAtEveryShape) {
    for (const engine::Screen& shape : Shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Sale f(shape);
        const auto offScreen = [&](const char* when) {
            const SellPanel& p = f.Panel();
            EXPECT_FALSE(f.OnScreen(Drawn(*p.accept->GetComponent<engine::RectTransform>())))
                << "accept " << when;
            EXPECT_FALSE(f.OnScreen(Drawn(*p.decline->GetComponent<engine::RectTransform>())))
                << "decline " << when;
            EXPECT_FALSE(f.OnScreen(Drawn(
                *p.auctionTimeUI->transform().Parent()->gameObject().GetComponent<engine::RectTransform>())))
                << "offers box " << when;
        };
        f.StartOnce(2);
        f.Seconds(0.5f);
        offScreen("before the first offer");
        f.Seconds(4.5f);
        ASSERT_TRUE(f.Panel().Answerable(f.Panel().accept.Get()));
        f.Press(f.Panel().accept.Get());
        f.Seconds(1.2f);
        offScreen("after the accept");
    }
}

}  // namespace
