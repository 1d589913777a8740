#pragma once
#include "content/PenColor.h"
#include "engine/core/Color.h"

namespace Quillory::Base {

// What one pen colour looks like: the paint it lays (and its tip shows) and the colour of its body.
struct ColorData {
    PenColor penColor = PenColor::Transparent;
    engine::Color inSideColor;  // all zero unless given
    engine::Color outSideColor;

    ColorData() = default;
    ColorData(PenColor penColor_, const engine::Color& inSideColor_, const engine::Color& outSideColor_)
        : penColor(penColor_), inSideColor(inSideColor_), outSideColor(outSideColor_) {}
};

}  // namespace Quillory::Base
