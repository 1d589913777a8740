#include "app/game/Autoplay.h"

#include <any>

#include "app/game/PlayTargets.h"
#include "app/game/ScoreLine.h"
#include "app/platform/StopSignal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/drag/PenDragger.h"

namespace quillory {
namespace {

using Quillory::Manager::GameManager;
using Quillory::Mono::Pen;

constexpr float DragSeconds = 0.7f;
constexpr float SettleSeconds = 0.6f;

}  // namespace

Autoplay::Autoplay(engine::Context& context, int mistakes_, int levels, std::FILE* out_)
    : ctx(context), mistakes(std::max(0, mistakes_)), levelsLeft(std::max(0, levels)), out(out_) {
    QUARN::Message::MessageManager::Instance().RegisterListener(
        static_cast<int>(GameMessage::FinishDraw), [this](const QUARN::Message::Msg& msg) {
            WriteScoreLine(out, msg.DataAs<float>());
            if (levelsLeft > 0 && --levelsLeft == 0) stopIn = 1.0f;  // let the finished picture show
        });
}

void Autoplay::PlanLevel() {
    plan.clear();
    next = 0;
    playPresses = 0;
    const int n = static_cast<int>(GameManager::Instance().CurPens().size());
    const int wrong = n > 1 ? std::min(mistakes, n) : 0;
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
    if (mistakes > 0 && n > 1 && waiting(1) && !empty(1) && penMap.at(1).Get() == PenAt(0)) {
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

bool Autoplay::PressPlayButton() {
    const std::optional<glm::vec2> centre = UiCentre(ctx, "PlayButton");
    if (!centre) return false;
    ctx.input.PointerDown(*centre);
    pendingRelease = true;
    releaseAt = *centre;
    return true;
}

void Autoplay::Step(float dt) {
    if (stopIn >= 0 && (stopIn -= dt) < 0) RequestStop();
    auto& game = GameManager::Instance();
    const auto& level = game.CurLevelData();
    if (!level.LevelPaths) return;
    if (plannedFor != level.LevelPaths.get()) {
        plannedFor = level.LevelPaths.get();
        PlanLevel();
        phase = Phase::Idle;
        wait = 1.5f;  // the rack lines up first
    }
    if (pendingRelease) {  // a tap: down one frame, up the next
        ctx.input.PointerUp(releaseAt);
        pendingRelease = false;
        return;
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
                if (game.drawMode == DrawMode::DrawTogether && playPresses == 0 && PressPlayButton())
                    ++playPresses;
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
