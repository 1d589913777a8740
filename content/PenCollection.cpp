/*
 * Looks up a pen template by index; an index out of range and a handle that yields no object both
 * end in the same logged error and null.
 */
#include "content/PenCollection.h"

#include <string>

#include "engine/core/Color.h"
#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;

Quillory::Base::PenBase* PenCollection::GetPen(int index) const {
    if (index >= 0 && index < static_cast<int>(Pen.size()))
        if (Quillory::Base::PenBase* pen = Pen[static_cast<std::size_t>(index)].Get()) return pen;
    Extend::Error("No pen found at " + Extend::Colorful(std::to_string(index), engine::Color::Yellow()) +
                  ": Replace return default(null)");
    return nullptr;
}
