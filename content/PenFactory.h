#pragma once
#include <glm/glm.hpp>

#include "content/ColorCollection.h"
#include "content/PenCollection.h"
#include "content/PenColor.h"
#include "content/base/PenBase.h"

// Makes coloured pens from the first pen template through the object pool, and gives them back.
class PenFactory {
public:
    ColorCollection* colorCollection = nullptr;
    PenCollection* penCollection = nullptr;
    glm::vec3 InitializePosition{0.0f};

    // A pen, new or reused, initialised with the colour's data and the brush radius; null when the pen
    // catalogue has no template or the pool cannot make one (both logged).
    [[nodiscard]] Quillory::Base::PenBase* Get(PenColor penColor, float radius);
    void Recycle(Quillory::Base::PenBase* pen);
};
