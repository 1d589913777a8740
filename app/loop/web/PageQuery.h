#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Context;
class SdlPlatform;
}  // namespace engine

namespace quillory {

// What a test driving the page (or a curious player's console) needs to press the game by touch: as JSON,
// in CSS pixels from the canvas's top left, each pen of the rack with its state, where to press it and
// where to let it go so it lands on its own path; every active button's centre; the game view's rectangle,
// the level playing, the saved level and wallet, frames shown (an unchanged one is kept, not drawn again)
// and whether the game is paused.
[[nodiscard]] std::string PageQuery(engine::Context& context, const engine::SdlPlatform& platform,
                                    long long frames, bool paused);

// A point of the view (drawable pixels, origin bottom left) in the page's CSS pixels from the canvas's top
// left: the inverse of the platform's pointer mapping.
[[nodiscard]] glm::vec2 ViewToCss(glm::vec2 viewPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize,
                                  int viewX, int viewY);

}  // namespace quillory
