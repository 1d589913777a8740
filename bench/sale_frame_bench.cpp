// One frame of the game during a sale: the sell scene shown, the auction running (offers popping up,
// declined as soon as they can be, a new auction once one is struck) and never fewer than 40 coins in flight
// (a batch of 20 more is launched whenever no more than 40 fly). The engine's frame headless at 60 frames a
// second; reports the time per frame and the heap allocations per frame, split into frames on which nothing
// starts and the frames of an event (a press, an offer, a launch).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "app/game/GameScene.h"
#include "app/game/ui/DeskPanels.h"
#include "engine/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "support/CountingAllocator.h"
#include "support/MeasuredFrames.h"
#include "support/SilentHaptics.h"
#include "ui/UIManager.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// The shipped game with its sale under way and the desk hidden, as during a real auction.
class SaleUnderWay {
public:
    SaleUnderWay() {
        engine::Haptics::Get().SetBackend(std::make_shared<benchsupport::SilentHaptics>());
        ctx.screen = {1080, 1920};
        engine::AddFrameSystems(ctx);  // as the game's assembly does
        game = quillory::BuildGameScene(ctx, QUILLORY_ASSET_DIR);
        if (!game || !game->sale) return;
        quillory::BuildDeskPanels(ctx, *game->canvas, QUILLORY_ASSET_DIR, [] {},
                                  {engine::Handle<Quillory::UI::UIPanel>(game->sale->sellPanel)});
        play = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
        if (!play) return;
        quillory::ConnectSale(ctx, *game->sale, *play);
        ctx.RunFrames(2);
        sale = game->sale.get();
        sale->scenery.root->SetActive(true);
        if (auto* desk = game->drawScene.Get()) desk->SetActive(false);
        sale->sellPanel->auctionMaxTime = 20;
        Send<GameMessage::SellUIBtn>();
        // Warm up: a few offers, declined, and a few coin launches fill the pools the timed frames reuse.
        for (int i = 0; i < 60 * 30; ++i) Step();
    }
    [[nodiscard]] bool Ready() const { return sale != nullptr && play != nullptr; }

    // One frame; returns whether anything was started on it.
    bool Step() {
        bool event = false;
        auto& panel = *sale->sellPanel;
        if (!panel.gameObject().ActiveSelf() || panel.auctionIndex > panel.auctionTime) {
            panel.gameObject().SetActive(true);
            Send<GameMessage::Auction>();
            event = true;
        } else if (panel.Answerable(panel.decline.Get())) {
            panel.decline->onClick.Invoke();
            event = true;
        }
        CoinTweenPanel& coins = *play->coinTweenPanel;
        int flying = 0;
        for (const auto& c : coins.Coins()) flying += c && c->gameObject().ActiveSelf() ? 1 : 0;
        minFlying = std::min(minFlying, flying);
        if (flying <= 42) {
            coins.ShowCoins(coins.transform().Position(), play->moneyImg->transform(), 400, 1, nullptr, 1.0f);
            event = true;
        }
        ctx.Tick(FrameTime);
        return event;
    }

    engine::Context ctx;
    std::unique_ptr<quillory::GameScene> game;
    quillory::SaleParts* sale = nullptr;
    Quillory::UI::PlayPanel* play = nullptr;
    int minFlying = 1 << 30;  // the fewest coins in flight on a frame

private:
    template <GameMessage M>
    static void Send() {
        QUARN::Message::Send<M>();
    }
};

// Frames on which nothing starts, and the frames of an event.
benchsupport::FrameTotals quiet, events;
int coins = 0;

void BM_SaleFrame(benchmark::State& state) {
    SaleUnderWay sale;
    if (!sale.Ready()) {
        state.SkipWithError("the shipped game could not be set up with its sale");
        return;
    }
    sale.minFlying = 1 << 30;
    for (auto _ : state) {
        benchsupport::FrameTotals frame;
        bool event = false;
        benchsupport::MeasureFrame(frame, [&] { event = sale.Step(); });
        (event ? events : quiet) += frame;
    }
    coins = sale.minFlying;
}
BENCHMARK(BM_SaleFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (const long frames = quiet.frames + events.frames; frames > 0) {
        const double ms = 1000.0 * (quiet.seconds + events.seconds) / static_cast<double>(frames);
        std::printf(
            "sale with the auction running and at least %d coins in flight: %.3f ms a frame; quiet frames: "
            "%.3f "
            "heap allocations a frame (%ld of %ld allocated); event frames: %.2f allocations each (%ld "
            "in %ld frames)\n",
            coins, ms, quiet.AllocationsPerFrame(), quiet.framesWithAllocations, quiet.frames,
            events.AllocationsPerFrame(), events.allocations, events.frames);
    }
    return 0;
}
