/*
 * Finds a pen colour's data by a linear scan; a miss is logged on each call and answered with a
 * default-built value, not a null.
 */
#include "content/ColorCollection.h"

#include "engine/core/Color.h"
#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;

Quillory::Base::ColorData ColorCollection::GetColorData(PenColor penColor) const {
    for (const auto& data : Datas)
        if (data.penColor == penColor) return data;
    Extend::Error("No color found " + Extend::Colorful(PenColorName(penColor), engine::Color::Yellow()) +
                  ": Replace return default(Transparent)");
    return {};
}
