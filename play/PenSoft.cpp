#include "play/PenSoft.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "play/GameManager.h"
#include "play/Pen.h"

namespace Quillory::Mono {

void PenSoft::CollectWaiting(std::vector<Pen*>& out) const {
    out.clear();
    for (const auto& pen : Quillory::Manager::GameManager::Instance().CurPens()) {
        Pen* p = pen.Get();
        if (p && (p->penState == PenState::Perpare || p->penState == PenState::End)) out.push_back(p);
    }
}

std::vector<Pen*> PenSoft::WaitPen() const {
    std::vector<Pen*> waiting;
    CollectWaiting(waiting);
    return waiting;
}

void PenSoft::Soft() {
    CollectWaiting(row);
    const std::vector<Pen*>& pens = row;
    const int n = static_cast<int>(pens.size());
    // Offset of the leftmost slot from the centre. With space 1, three pens start at -1 and stand
    // at -1, 0, 1; four start at -2 + 0.5 = -1.5 and stand at -1.5, -0.5, 0.5, 1.5.
    float first = space * static_cast<float>(-(n / 2));
    if (n % 2 == 0) first += space * 0.5f;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 rack = transform().Position();
        MoveAndRotate(pens[static_cast<std::size_t>(i)]->transform(),
                      {rack.x + first + space * static_cast<float>(i), rack.y, rack.z});
    }
}

engine::Routine PenSoft::Soft(std::function<void()> MoveAndRotateAction) {
    Soft();
    co_await engine::WaitSeconds{2.0f};
    if (MoveAndRotateAction) MoveAndRotateAction();
}

void PenSoft::MoveAndRotate(engine::Transform& pen, const glm::vec3& position) {
    engine::Handle<engine::Transform> target(&pen);
    // Hop up over the rack first, then turn upright and glide into the slot. The pen keeps the tweens, so
    // that a hand catching it on its way stops them (Pen::StopGoingHome).
    // A fresh layout supersedes the last one's way home.
    Pen* owner = pen.gameObject().GetComponent<Pen>();
    if (owner) owner->StopGoingHome();
    auto hop =
        engine::tween::MoveYTo(pen, transform().Position().y + 1.0f, 0.2f).OnComplete([target, position] {
            if (!target) return;
            Pen* p = target->gameObject().GetComponent<Pen>();
            auto turn = engine::tween::RotateTo(*target, {-90.0f, 0.0f, 0.0f}, 1.0f);
            auto glide = engine::tween::MoveTo(*target, position, 1.0f);
            if (p) p->homeTurn = turn, p->homeGlide = glide;
        });
    if (owner) owner->homeHop = hop;
}

}  // namespace Quillory::Mono
