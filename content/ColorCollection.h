#pragma once
#include <vector>

#include "content/base/ColorData.h"

// The paint and body colours of every pen colour.
class ColorCollection {
public:
    std::vector<Quillory::Base::ColorData> Datas;

    // The first entry for the colour; the empty ColorData (with an error line) when it is not listed.
    [[nodiscard]] Quillory::Base::ColorData GetColorData(PenColor penColor) const;
};
