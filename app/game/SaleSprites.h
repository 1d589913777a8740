#pragma once
#include "engine/render/Sprite.h"

namespace quillory {

// Procedural sprites of the user interface, drawn at the size they show at the reference resolution so
// they stay crisp. White, to be tinted by the image colour.
[[nodiscard]] engine::SpritePtr RoundedRectSprite(int width, int height, int radius);
// A gold coin with a rim and a shine.
[[nodiscard]] engine::SpritePtr CoinSprite(int size);
// A speech bubble: a rounded box with a tail at the bottom centre (none when `tail` is 0).
[[nodiscard]] engine::SpritePtr BubbleSprite(int width, int height, int radius, int tail);

// A bubble's pointer: a triangle with its base along the top and its tip at the bottom centre.
[[nodiscard]] engine::SpritePtr PointerSprite(int width, int height);
// A ring `thickness` wide inside a square of `size`.
[[nodiscard]] engine::SpritePtr RingSprite(int size, int thickness);
// A five-pointed star, point up, with a soft shade toward its lower points.
[[nodiscard]] engine::SpritePtr StarSprite(int size);

}  // namespace quillory
