#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class FillMethod {
    None,        // the whole rectangle
    Horizontal,  // fillOrigin 0 grows from the left, 1 from the right
    Vertical,    // fillOrigin 0 grows from the bottom, 1 from the top
    Radial360,   // a sweep around the centre; fillOrigin 0 bottom, 1 right, 2 top, 3 left
};

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // nine-slice: the sprite's borders keep their size, the middle stretches
};

// A sprite (or plain colour without one) over its RectTransform, tinted by `color`.
class Image final : public ComponentOf<Image> {
public:
    SpritePtr sprite;
    Color color = Color::White();
    ImageType type = ImageType::Simple;
    // Simple images: shrink to the sprite's aspect, centred, instead of stretching.
    bool preserveAspect = false;
    // Sliced images: canvas units per border texel (art drawn for the reference resolution uses 1).
    float sliceScale = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1 of the fill shown
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = true;  // whether a press on what it draws counts as a press on the UI
    // Set by a Button on the same object for its pressed and disabled looks; multiplies `color`.
    Color stateTint = Color::White();

    [[nodiscard]] Color DrawColor() const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
    }
    // Whether anything shows: visible colour and, when filled, some fill.
    [[nodiscard]] bool DrawsSomething() const {
        return DrawColor().a > 0.0f && (fillMethod == FillMethod::None || fillAmount > 0.0f);
    }
};

}  // namespace engine
