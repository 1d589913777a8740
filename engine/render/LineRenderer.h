#pragma once
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialSlot.h"

namespace engine {

// A polyline through world-space points, drawn as a ribbon that turns to face the camera. The width runs
// from `startWidth` at the first point to `endWidth` at the last, by length along the line. Drawn with its
// material's main colour ("_Color"), alpha blended, after the opaque pass.
class LineRenderer final : public ComponentOf<LineRenderer> {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    int sortingOrder = 0;  // among transparent things at the same distance, higher draws later

    [[nodiscard]] int PositionCount() const { return static_cast<int>(points.size()); }
    // Keeps the first points; new ones start at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices read the origin and write nothing.
    [[nodiscard]] glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& world);
    // Copies the first PositionCount() of `world` in order; set the count first, as with SetPosition.
    void SetPositions(std::span<const glm::vec3> world);
    [[nodiscard]] const std::vector<glm::vec3>& Positions() const { return points; }

    [[nodiscard]] const MaterialPtr& SharedMaterial() const { return material.Shared(); }
    void SetSharedMaterial(MaterialPtr m) { material.SetShared(std::move(m)); }
    // This line's own material: copied from the shared one on first access, so a fade stays on this line.
    [[nodiscard]] Material& OwnMaterial() { return material.Own(ShaderKind::Line, "Line"); }
    // Sets the material and makes it this line's own (no copy is made later).
    void SetMaterial(MaterialPtr m) { material.SetOwned(std::move(m)); }
    // The colour drawn: the material's main colour, white without a material.
    [[nodiscard]] Color DrawColor() const;

private:
    std::vector<glm::vec3> points;
    MaterialSlot material;
};

// The ribbon of a line as a triangle list, six vertices per segment. Each point spreads to point -/+ side,
// with side perpendicular to the line and to the direction towards the eye (for an orthographic view,
// `viewForward` reversed), half the width long. `uvs` run 0..1 along the line (u) and across it (v).
// Appends to the vectors and returns the number of triangles added; a line without length draws nothing.
struct LineStripView {
    glm::vec3 eye{0.0f};
    glm::vec3 viewForward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;
};
int BuildLineStrip(std::span<const glm::vec3> points, float startWidth, float endWidth,
                   const LineStripView& view, std::vector<glm::vec3>& vertices, std::vector<glm::vec2>& uvs);

}  // namespace engine
