#pragma once
#include <array>
#include <cstddef>
#include <glm/vec3.hpp>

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

    // A world position the brush centre passed through since the last painting step. A brush that moves
    // far in one frame paints through these in order on its way to where it stands, so it follows the
    // corners and curves of its route instead of cutting straight across them. Beyond Capacity points in
    // one frame, the latest replaces the one before.
    void PassThrough(const glm::vec3& world);
    static constexpr std::size_t Capacity = 64;
    [[nodiscard]] std::size_t PassedCount() const { return passedCount; }
    [[nodiscard]] const glm::vec3& Passed(std::size_t i) const { return passed[i]; }
    // Called by the painting system once every surface has had the frame's strokes.
    void ClearPassed() { passedCount = 0; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::array<glm::vec3, Capacity> passed{};
    std::size_t passedCount = 0;
};

}  // namespace engine
