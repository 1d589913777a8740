#pragma once
#include <any>
#include <memory>
#include <vector>

#include "app/game/SaleAssembly.h"
#include "app/game/ui/DeskPanels.h"
#include "engine/core/Context.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "support/SteppedContext.h"
#include "ui/UIManager.h"

// The shipped sale (scenery, sell panel) with the desk's panels on a bare canvas, Transition messages
// recorded; no desk or sheet, so a test sees the panels alone.
struct SaleFixture {
    testing_support::SteppedContext ctx;  // stepped as the game steps it
    engine::GameObject* canvas = nullptr;
    quillory::SaleParts sale;
    std::vector<int> transitions;                // payloads, in order
    std::vector<std::int64_t> transitionFrames;  // the frame each was sent on

    SaleFixture() {
        ctx.screen = {1080, 1920};
        canvas = &ctx.scene.CreateObject("Canvas");
        canvas->layer = 5;
        canvas->AddComponent<engine::Canvas>();
        sale = quillory::BuildSale(ctx, *canvas, QUILLORY_SOURCE_DIR "/assets");
        quillory::BuildDeskPanels(ctx, *canvas, QUILLORY_SOURCE_DIR "/assets", [] {},
                                  {engine::Handle<Quillory::UI::UIPanel>(sale.sellPanel)});
        quillory::ConnectSale(ctx, sale, Play());
        sale.scenery.root->SetActive(true);
        QUARN::Message::MessageManager::Instance().RegisterListener(
            static_cast<int>(GameMessage::Transition), [this](const QUARN::Message::Msg& m) {
                transitions.push_back(m.DataAs<int>());
                transitionFrames.push_back(ctx.time.frameCount);
            });
        Frames(1);
    }
    void Frames(int n) { ctx.RunFrames(n, 1.0f / 60.0f); }
    // Rounds to the nearest whole frame instead of truncating: 3.1 s gives 186.5, cut to 186
    // frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    void Send(GameMessage m, std::any payload = {}) {
        QUARN::Message::MessageManager::Instance().SendMsg(static_cast<int>(m), std::move(payload));
    }
    Quillory::UI::SellPanel& Panel() const { return *sale.sellPanel; }
    // Looked up on every call and dereferenced unchecked, so it is usable only once the desk
    // panels are built.
    static Quillory::UI::PlayPanel& Play() {
        return *Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
    }
};
