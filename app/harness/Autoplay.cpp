#include "app/harness/Autoplay.h"

#include "app/harness/PlayTargets.h"
#include "app/harness/ScoreLine.h"
#include "app/platform/StopSignal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/drag/PenDragger.h"
#include "ui/FinishPanel.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

using Quillory::Manager::GameManager;
using Quillory::Mono::Pen;

constexpr float DragSeconds = 0.7f;
constexpr float SettleSeconds = 0.6f;
constexpr int StillFrames = 6;  // a button this long in one place, at its full size, has stopped moving

}  // namespace

Autoplay::Autoplay(engine::Context& context, int mistakes_, int levels, bool quitOnResult_, bool retry_,
                   std::FILE* out_)
    : ctx(context),
      mistakes(std::max(0, mistakes_)),
      retry(retry_),
      levelsLeft(std::max(0, levels)),
      quitOnResult(quitOnResult_),
      out(out_) {
    using QUARN::Message::Listen;
    scoredListener = Listen<GameMessage::FinishDraw>([this](float score) {
        WriteScoreLine(out, score);
        awaitingNext = true;
        if (quitOnResult && levelsLeft > 0 && ++scored == levelsLeft) lastLevel = true;
    });
    // Every level start is planned afresh, also when the next level is the same level again.
    levelListener = Listen<GameMessage::EnterLevel>([this](const Quillory::Base::LevelData&) {
        plannedFor = nullptr;
        replaying = awaitingReplay;
        awaitingReplay = false;
    });
}

void Autoplay::PlanLevel() {
    plan.clear();
    next = 0;
    playPresses = 0;
    const int n = static_cast<int>(GameManager::Instance().CurPens().size());
    // A level played again after RETRY goes right, so the run goes on.
    planMistakes = replaying ? 0 : mistakes;
    const int wrong = n > 1 ? std::min(planMistakes, n) : 0;
    for (int j = 0; j < wrong; ++j) plan.push_back({j, (j + 1) % n});  // onto the next path: the wrong colour
}

bool Autoplay::ChooseNext(Drop& drop) const {
    auto& game = GameManager::Instance();
    const auto& penMap = game.PenMap();
    const int n = static_cast<int>(game.CurPens().size());
    auto waiting = [&](int pen) {
        const Pen* p = PenAt(pen);
        return p && p->penState == PenState::Perpare;
    };
    auto empty = [&](int path) {
        const auto it = penMap.find(path);
        return it == penMap.end() || !it->second;
    };
    // A waiting pen whose own path is free goes there.
    for (int k = 0; k < n; ++k)
        if (waiting(k) && empty(k)) {
            drop = {k, k};
            return true;
        }
    // The first mistake is put right by displacement: its path's own pen is dropped onto it.
    if (planMistakes > 0 && n > 1 && waiting(1) && !empty(1) && penMap.at(1).Get() == PenAt(0)) {
        drop = {1, 1};
        return true;
    }
    // Any other waiting pen takes any free path.
    for (int pen = 0; pen < n; ++pen)
        for (int path = 0; path < n && waiting(pen); ++path)
            if (empty(path)) {
                drop = {pen, path};
                return true;
            }
    return false;
}

glm::vec2 Autoplay::FingerFor(const glm::vec3& target) const {
    return quillory::FingerFor(ctx, PenAt(current.pen), target);
}

bool Autoplay::PressWhenSettled(const engine::Button* button, const char* name) {
    if (!button || !button->IsActiveAndEnabled() || !button->interactable) {
        watched = nullptr;
        return false;
    }
    auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    glm::vec2 corners[4];
    rect->GetWorldCorners(corners);
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    // Breathing buttons swing about their full size: grown is enough; growing in is not.
    const bool grown = button->transform().LocalScale().x >= 0.99f;
    if (button != watched || centre != watchedCentre || !grown) {
        watched = button;
        watchedCentre = centre;
        stillFrames = 0;
        return false;
    }
    if (++stillFrames < StillFrames) return false;
    ctx.input.PointerDown(centre);
    pendingRelease = true;
    releaseAt = centre;
    watched = nullptr;
    std::fprintf(out, "press %s\n", name);
    std::fflush(out);
    return true;
}

void Autoplay::AwaitNext(float) {
    const auto* finish = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::FinishPanel>();
    const engine::Transform* next = finish ? finish->nextBtn.Get() : nullptr;
    const engine::Button* button = next ? next->gameObject().GetComponent<engine::Button>() : nullptr;
    if (lastLevel) {
        // Quit with the result on screen, once its next button has grown in.
        if (stopIn < 0 && button && button->IsActiveAndEnabled() && next->LocalScale().x >= 0.99f)
            stopIn = 0.5f;
        return;
    }
    const engine::GameObject* fail = finish ? finish->fail.Get() : nullptr;
    if ((fail && fail->ActiveSelf()) ? AnswerFail(*fail) : PressWhenSettled(button, "next")) {
        awaitingNext = false;
        if (awaitingReplay) return;
        after = AfterPhase::Bag;  // the bag opens on that press
        afterWait = 0.25f;
    }
}

bool Autoplay::AnswerFail(const engine::GameObject& fail) {
    const auto& buttons = fail.transform().Children();
    const auto buttonAt = [&](std::size_t i) -> const engine::Button* {
        return i < buttons.size() ? buttons[i]->gameObject().GetComponent<engine::Button>() : nullptr;
    };
    const int level = Quillory::Manager::LevelManager::Instance().Level();
    if (retry && !replaying) {
        if (!PressWhenSettled(buttonAt(1), "retry")) return false;
        std::fprintf(out, "level %d retry\n", level);
        std::fflush(out);
        awaitingReplay = true;
        return true;
    }
    return PressWhenSettled(buttonAt(2), "skip");
}

void Autoplay::Step(float dt) {
    if (stopIn >= 0 && (stopIn -= dt) < 0) RequestStop();
    if (pendingRelease) {  // a tap: down one frame, up the next
        ctx.input.PointerUp(releaseAt);
        pendingRelease = false;
        return;
    }
    if (!sale && AutoplaySale::SaleInScene()) sale = std::make_unique<AutoplaySale>(ctx, out, nullptr);
    if (sale)
        if (const auto tap = sale->Step(dt)) {
            ctx.input.PointerDown(*tap);
            pendingRelease = true;
            releaseAt = *tap;
            return;
        }
    if (awaitingNext) {
        AwaitNext(dt);
        return;
    }
    if (awaitingReplay) return;  // the cover closes; the level starts again behind it
    if (StepAfterDraw(dt)) return;
    auto& game = GameManager::Instance();
    const auto& level = game.CurLevelData();
    if (!level.LevelPaths) return;
    if (plannedFor != level.LevelPaths.get()) {
        plannedFor = level.LevelPaths.get();
        // A new level after a tear: the last one is complete.
        if (tornOff) {
            tornOff = false;
            if (levelsLeft > 0 && !quitOnResult && ++levelsCompleted >= levelsLeft) stopIn = 0.5f;
        }
        after = AfterPhase::None;
        PlanLevel();
        phase = Phase::Idle;
        wait = 1.5f;  // the rack lines up first
        shopping = shop != nullptr;
    }
    if (shopping) {
        bool busy = false;
        if (const auto tap = shop->Step(dt, busy)) {
            ctx.input.PointerDown(*tap);
            pendingRelease = true;
            releaseAt = *tap;
            return;
        }
        if (busy) return;
        shopping = false;
    }
    clock += dt;
    switch (phase) {
        case Phase::Idle: {
            if ((wait -= dt) > 0) return;
            Drop drop{};
            if (next < plan.size()) {
                drop = plan[next];
            } else if (!ChooseNext(drop)) {
                // Everything is placed: in the draw-together mode, play once it is offered.
                if (game.drawMode == DrawMode::DrawTogether && playPresses == 0) {
                    const auto* play =
                        Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
                    if (PressWhenSettled(play ? play->playBtn.Get() : nullptr, "play")) ++playPresses;
                    return;  // watched every frame until it has held still
                }
                wait = 0.25f;
                return;
            }
            Pen* pen = PenAt(drop.pen);
            const auto drawing = game.PenColorMap().find(drop.path);
            const bool pathBusy =
                drawing != game.PenColorMap().end() && drawing->second == PenColor::Transparent;
            if (!pen || pathBusy ||
                (pen->penState != PenState::Perpare && pen->penState != PenState::Ready)) {
                wait = 0.25f;  // wait for the pen to come home, or for the path to be free
                return;
            }
            Begin(drop);
            return;
        }
        case Phase::Pressing:
            // A pen gliding home may pass over the one aimed at and take the press: let go and try again.
            if (const Pen* pen = PenAt(current.pen); !pen || pen->penState != PenState::Moving) {
                ctx.input.PointerUp(from);
                phase = Phase::Idle;
                wait = 0.5f;
                return;
            }
            phase = Phase::Dragging;
            clock = 0;
            return;
        case Phase::Dragging: {
            const float t = std::min(1.0f, clock / DragSeconds);
            const float eased = t * t * (3 - 2 * t);
            ctx.input.PointerMove(from + (to - from) * eased);
            if (t >= 1.0f) {
                phase = Phase::Settling;
                clock = 0;
            }
            return;
        }
        case Phase::Settling:
            // Hold still while the pen glides in under the finger, re-aiming as the pen's depth changes.
            if (PenAt(current.pen)) {
                to = FingerFor(aim);
                ctx.input.PointerMove(to);
            }
            if (clock >= SettleSeconds) {
                ctx.input.PointerUp(to);
                phase = Phase::Idle;
                if (next < plan.size()) ++next;
                wait = 1.4f;  // the snap and the rack's glide
            }
            return;
    }
}

void Autoplay::Begin(const Drop& drop) {
    current = drop;
    Pen* pen = PenAt(drop.pen);
    const engine::Camera* camera = engine::Camera::Main();
    if (!pen || !camera) return;
    from = glm::vec2(camera->WorldToScreenPoint(GripOf(*pen), ctx.screen));
    aim = AimPointOf(drop.path);
    to = FingerFor(aim);
    ctx.input.PointerDown(from);
    phase = Phase::Pressing;
    clock = 0;
}

}  // namespace quillory
