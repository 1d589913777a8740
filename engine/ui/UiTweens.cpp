/*
 * Binds one value of an interface component to a generic tween: a getter reads the current value,
 * a setter writes each step, and the component is passed as owner. Image and Text share the two
 * templates because both have a `color` field.
 */
#include "engine/ui/UiTweens.h"

#include "engine/render/Canvas.h"
#include "engine/tween/ValueTweens.h"

namespace engine::tween {
namespace {
// The getters and setters run only while their owner lives, so they capture it by reference.
template <class Graphic>
TweenHandle ColorOf(Graphic& g, const Color& color, float duration) {
    // The five-argument ColorTo is the generic one, so this does not call back into the overloads
    // below. Its setter replaces the whole colour, alpha included.
    return ColorTo(
        static_cast<Component&>(g), [&g] { return g.color; }, [&g](Color c) { g.color = c; }, color,
        duration);
}
template <class Graphic>
TweenHandle AlphaOf(Graphic& g, float alpha, float duration) {
    return FloatTo(
        g, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, alpha, duration);
}
}  // namespace

TweenHandle FillAmountTo(Image& image, float fill, float duration) {
    return FloatTo(
        image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; }, fill,
        duration);
}

TweenHandle AnchorPosTo(RectTransform& rect, const glm::vec2& position, float duration) {
    return Vec2To(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, position, duration);
}

TweenHandle AnchorPosYTo(RectTransform& rect, float y, float duration) {
    // The setter reads x afresh at each step: if x moves from 10 to 30 meanwhile, the next step
    // keeps 30.
    return FloatTo(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float to) {
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, to});
        },
        y, duration);
}

TweenHandle ColorTo(Image& image, const Color& color, float duration) {
    return ColorOf(image, color, duration);
}
TweenHandle FadeTo(Image& image, float alpha, float duration) {
    return AlphaOf(image, alpha, duration);
}
TweenHandle ColorTo(Text& text, const Color& color, float duration) {
    return ColorOf(text, color, duration);
}
// Red, green and blue stay as they are, so text faded to 0 returns in its old colour when faded
// back to 1.
TweenHandle FadeTo(Text& text, float alpha, float duration) {
    return AlphaOf(text, alpha, duration);
}

}  // namespace engine::tween
