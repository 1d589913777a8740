#include "engine/FrameSystems.h"

#include "engine/audio/Audio.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/PointerEvents.h"
#include "engine/paint/PaintingSystem.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

// One line per system, in stepping order; within a phase the line order is the stepping order.
void AddFrameSystems(Context& context) {
    context.StepService<PointerEvents>(FramePhase::Pointer);
    context.StepService<tween::TweenRunner>(FramePhase::Tweens);
    context.StepService<PaintingSystem>(FramePhase::Painting);
    context.StepService<EffectsSystem>(FramePhase::Effects);
    context.StepService<Audio>(FramePhase::Late);    // starts the loops held this frame, stops the others
    context.StepService<Haptics>(FramePhase::Late);  // ends a continuous vibration when its time is up
}

}  // namespace engine
