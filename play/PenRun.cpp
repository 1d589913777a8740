#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "play/Pen.h"

namespace Quillory::Mono {
namespace {
constexpr glm::vec3 Lift{0.0f, 1.0f, 0.0f};
}

void Pen::OnUpdate(float /*dt*/) {
    if (!factory) return;
    if (penState == PenState::Drawing) {
        engine::Audio::Get().Hold(engine::Sound::Scribble);
        if (PenFX* fx = factory->GetPenFX(1)) {
            fx->Initialize(transform().Position(), data.inSideColor);
            penFXes.emplace_back(fx);
        }
    }
    for (std::size_t i = 0; i < penFXes.size();) {
        PenFX* fx = penFXes[i].Get();
        if (fx && fx->GameUpdate()) {
            ++i;
            continue;
        }
        if (fx) factory->Recycle(fx);
        penFXes.erase(penFXes.begin() +
                      static_cast<std::ptrdiff_t>(i));  // the next one is stepped this frame
    }
}

void Pen::PassCorner(void* pen, const glm::vec3& point) {
    auto& self = *static_cast<Pen*>(pen);
    engine::HitEmitter* emitter = self.p3DHitNearby.Get();
    const engine::PaintSphere* brush = emitter ? emitter->Brush() : nullptr;
    if (!brush) return;
    // The tween has just put the pen here, so the brush stands where it will at this corner.
    emitter->PassThrough(point + (brush->transform().Position() - self.transform().Position()));
}

engine::Routine Pen::DoPath(Quillory::Base::Path Path, int PathIndex, EndAction endAction) {
    // The run outlives nothing it does not own: it holds the pen by handle and ends if the pen goes.
    const engine::Handle<Pen> self(this);
    self->penState = PenState::Drawing;
    if (self->p3DHitNearby) self->p3DHitNearby->SetEnabled(true);
    co_await engine::NextFrame{};
    if (!self) co_return;

    auto& haptics = engine::Haptics::Get();
    haptics.PlayContinuous(0.5f, 0.5f, 3.0f, engine::HapticType::LightImpact);

    // A stroke without points has nowhere to go: it is skipped, and the time is shared by the others.
    std::vector<const Quillory::Base::Stroke*> strokes;
    for (const auto& stroke : Path.pathPositions)
        if (!stroke.empty()) strokes.push_back(&stroke);

    const int n = static_cast<int>(strokes.size());
    for (int i = 0; i < n; ++i) {
        const Quillory::Base::Stroke& stroke = *strokes[static_cast<std::size_t>(i)];
        const float d = 2.0f / static_cast<float>(n);
        engine::tween::PathTo(self->transform(), stroke, d, {&Pen::PassCorner, self.Get()})
            .SetEase(engine::tween::Ease::Linear);
        co_await engine::WaitSeconds{d};
        if (!self) co_return;
        if (i == n - 1) break;  // no pause after the last stroke

        self->penState = PenState::MidPausing;
        engine::tween::MoveTo(self->transform(), stroke.back() + Lift, 0.2f);
        co_await engine::WaitSeconds{0.2f};
        if (!self) co_return;
        if (self->center) engine::tween::LocalRotateTo(*self->center, {-180.0f, 0.0f, 0.0f}, 0.1f);
        co_await engine::WaitSeconds{0.1f};
        if (!self) co_return;
        if (self->center) engine::tween::LocalRotateTo(*self->center, {-360.0f, 0.0f, 0.0f}, 0.1f);
        co_await engine::WaitSeconds{0.1f};
        if (!self) co_return;
        engine::tween::MoveTo(self->transform(), strokes[static_cast<std::size_t>(i) + 1]->front() + Lift,
                              0.2f);
        co_await engine::WaitSeconds{0.2f};
        if (!self) co_return;
        self->penState = PenState::Drawing;
    }

    haptics.StopContinuous();
    if (self->p3DHitNearby) self->p3DHitNearby->SetEnabled(false);
    const PenColor color = self->data.penColor;
    engine::tween::MoveTo(self->transform(), self->transform().Position() + Lift, 0.2f)
        .OnComplete([endAction, PathIndex, color] {
            if (endAction) endAction(PathIndex, color);
        });
}

}  // namespace Quillory::Mono
