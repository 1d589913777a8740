/*
 * Builds endless tweens on a text's outline and on a transform's scale. A loop count of -1 means
 * they have no last pass.
 */
#include "framework/tools/TweenExtend.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"

namespace QUARN::Util::Tools {

void TweenExtend::TextBreath(engine::Component& textMesh, engine::tween::MaterialReach fontMaterial) {
    using engine::tween::LoopType;
    // The property name is resolved once, on the first call, and the id is shared by all later
    // ones.
    static const int outlineWidth = engine::PropertyToID("_OutlineWidth");
    // The getter and setter run only while the text lives, so capturing it by reference is safe.
    engine::tween::FloatTo(
        textMesh, [&textMesh, fontMaterial] { return fontMaterial(textMesh).GetFloat(outlineWidth); },
        [&textMesh, fontMaterial](float width) { fontMaterial(textMesh).SetFloat(outlineWidth, width); },
        0.0f, 1.0f)
        .SetLoops(-1, LoopType::Yoyo);
    // This runs beside the outline tween, not after it; both take one second a pass, so they swing
    // in step.
    engine::tween::ScaleTo(textMesh.transform(), 1.1f, 1.0f).SetLoops(-1, LoopType::Yoyo);
}

engine::tween::TweenHandle TweenExtend::ScaleBreath(engine::Transform& transform, float scale, float time,
                                                    engine::tween::Ease ease,
                                                    engine::tween::LoopType loopType) {
    return engine::tween::ScaleTo(transform, scale, time).SetEase(ease).SetLoops(-1, loopType);
}

}  // namespace QUARN::Util::Tools
