#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace engine::tween {

// Tweens of user-interface values. Fades change the alpha only, so colour tweens stay free.
TweenHandle FillAmountTo(Image& image, float fill, float duration);
TweenHandle AnchorPosTo(RectTransform& rect, const glm::vec2& position, float duration);
// The anchored position's y alone; x stays free for whatever else places the element.
TweenHandle AnchorPosYTo(RectTransform& rect, float y, float duration);
TweenHandle ColorTo(Image& image, const Color& color, float duration);
TweenHandle FadeTo(Image& image, float alpha, float duration);
TweenHandle ColorTo(Text& text, const Color& color, float duration);
TweenHandle FadeTo(Text& text, float alpha, float duration);

}  // namespace engine::tween
