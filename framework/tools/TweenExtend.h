#pragma once
#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace QUARN::Util::Tools {

// A text component drawn with a font material of its own, whose outline width is a shader property.
template <class T>
concept FontMaterialText = std::derived_from<T, engine::Component> && requires(T& text) {
    { text.FontMaterial() } -> std::same_as<engine::Material&>;
};

// Endless pulses that draw the eye to buttons and labels. Nothing stops them but the loss of their target.
class TweenExtend {
public:
    TweenExtend() = delete;

    // Breathes the font outline towards 0 and the text's scale towards 1.1, one second each way.
    template <FontMaterialText T>
    static void TextBreath(T& textMesh) {
        TextBreath(textMesh, [](engine::Component& owner) -> engine::Material& {
            return static_cast<T&>(owner).FontMaterial();
        });
    }
    // The same for a text whose font material is reached through `fontMaterial`.
    static void TextBreath(engine::Component& textMesh, engine::tween::MaterialReach fontMaterial);

    // Loops the transform's scale towards `scale` on all axes, `time` seconds a pass.
    static engine::tween::TweenHandle ScaleBreath(engine::Transform& transform, float scale, float time,
                                                  engine::tween::Ease ease, engine::tween::LoopType loopType);
};

}  // namespace QUARN::Util::Tools
