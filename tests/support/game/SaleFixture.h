#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "app/game/SaleAssembly.h"
#include "app/game/ui/DeskPanels.h"
#include "engine/core/Context.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiLayer.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "support/SteppedContext.h"
#include "ui/UIManager.h"

// The shipped sale (scenery, sell panel) with the desk's panels on a bare canvas, Transition messages
// recorded; no desk or sheet, so a test sees the panels alone.
struct SaleFixture {
    quillory_test::SteppedContext ctx;  // stepped as the game steps it
    engine::GameObject* canvas = nullptr;
    quillory::SaleParts sale;
    std::vector<int> transitions;                // payloads, in order
    std::vector<std::int64_t> transitionFrames;  // the frame each was sent on

    explicit SaleFixture(engine::Screen screen = {1080, 1920}) {
        ctx.screen = screen;
        canvas = &ctx.scene.CreateObject("Canvas");
        canvas->layer = engine::UiLayer;
        canvas->AddComponent<engine::Canvas>();
        sale = quillory::BuildSale(ctx, *canvas, QUILLORY_SOURCE_DIR "/assets");
        quillory::BuildDeskPanels(ctx, *canvas, QUILLORY_SOURCE_DIR "/assets", [] {},
                                  {engine::Handle<Quillory::UI::UIPanel>(sale.sellPanel)});
        quillory::ConnectSale(ctx, sale, Play());
        sale.scenery.root->SetActive(true);
        QUARN::Message::Listen<GameMessage::Transition>(ctx, [this](int m) {
            transitions.push_back(m);
            transitionFrames.push_back(ctx.time.frameCount);
        });
        Frames(1);
    }
    void Frames(int n) { ctx.RunFrames(n, 1.0f / 60.0f); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    template <GameMessage M, class... Payload>
    void Send(Payload&&... payload) {
        QUARN::Message::Send<M>(std::forward<Payload>(payload)...);
    }
    Quillory::UI::SellPanel& Panel() const { return *sale.sellPanel; }
    static Quillory::UI::PlayPanel& Play() {
        return *Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
    }
};

// The sale fixture with auctions of a chosen length.
struct AuctionFixture : SaleFixture {
    using SaleFixture::SaleFixture;
    // Starts an auction of exactly `offers` offers.
    void Start(int offers) {
        Send<GameMessage::SellUIBtn>();
        Panel().auctionMaxTime = offers;
        // Draw until the random count is the full one: the count is uniform over 1..max.
        for (int tries = 0; tries < 200; ++tries) {
            Send<GameMessage::Auction>();
            if (Panel().auctionTime == offers) return;
        }
        FAIL() << "no auction of " << offers;
    }
    [[nodiscard]] std::string Offers() const { return Panel().auctionTimeUI->text; }
    [[nodiscard]] float BubbleAlpha() const { return Panel().priceImg->color.a; }
    // Where the bubble's pointer ends on screen: the middle of its drawn bottom edge.
    [[nodiscard]] glm::vec2 PointerTip() const {
        glm::vec2 c[4];
        Panel().pointer->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return (c[0] + c[3]) * 0.5f;
    }
    // How far a screen point lies from where the pointer aims: off its line, or beyond its tip.
    [[nodiscard]] float PointerMiss(glm::vec2 point) const {
        glm::vec2 c[4];
        Panel().pointer->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        const glm::vec2 base = (c[1] + c[2]) * 0.5f, tip = (c[0] + c[3]) * 0.5f;
        const glm::vec2 along = glm::normalize(tip - base), to = point - base;
        const float ahead = glm::dot(to, along);
        const float off = std::abs(to.x * along.y - to.y * along.x);
        return ahead < 0 ? glm::length(to) : std::max(off, ahead - glm::length(tip - base));
    }
    // The point two units over the chosen buyer, on screen.
    [[nodiscard]] glm::vec2 OverTheBuyer() const {
        const engine::Transform& buyer = Quillory::Manager::UIManager::Instance().buyer->transform();
        return glm::vec2(
            sale.scenery.camera->WorldToScreenPoint(buyer.Position() + glm::vec3(0, 2, 0), ctx.screen));
    }
    // Frames until a new bubble pops up (it starts at half size).
    int FramesUntilBubble(int most = 400) {
        for (int n = 1; n <= most; ++n) {
            Frames(1);
            if (Panel().priceRect->transform().LocalScale().x < 0.999f) return n;
        }
        return -1;
    }
};
