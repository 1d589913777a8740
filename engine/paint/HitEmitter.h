#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/paint/PaintSphere.h"

namespace engine {

// While enabled, makes its brush paint every paintable surface within the brush's sphere, every frame.
// The brush is the first PaintSphere on this object or its children when none is set.
class HitEmitter final : public ComponentOf<HitEmitter> {
public:
    Handle<PaintSphere> brush;
    void VisitReferences(ReferenceVisitor& v) override { v.Visit(brush); }

    // The brush in use, or null.
    [[nodiscard]] PaintSphere* Brush() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace engine
