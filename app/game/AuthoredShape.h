#pragma once

namespace quillory {

// The screen shape the scenes were framed for (width / height). Narrower screens keep its width in view
// and see more above and below; wider ones see more at the sides.
inline constexpr float AuthoredAspect = 9.0f / 16.0f;

}  // namespace quillory
