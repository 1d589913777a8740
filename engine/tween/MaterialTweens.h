#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// Reaches the material a tween writes from the component that owns it; called only while the owner lives.
using MaterialReach = std::function<Material&(Component& owner)>;

// Colour and fade of a colour property (e.g. "_Color") of a renderer's own material: the first step gives
// the renderer its own copy, so the shared material is left alone.
TweenHandle ColorTo(MeshRenderer& renderer, std::string_view property, const Color& color, float duration);
// Fades change the alpha only; the colour channels stay free for other tweens.
TweenHandle FadeTo(MeshRenderer& renderer, std::string_view property, float alpha, float duration);

// The same on a material that another kind of component owns.
TweenHandle ColorTo(Component& owner, MaterialReach reach, std::string_view property, const Color& color,
                    float duration);
TweenHandle FadeTo(Component& owner, MaterialReach reach, std::string_view property, float alpha,
                   float duration);

}  // namespace engine::tween
