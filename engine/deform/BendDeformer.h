#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Peels a flat grid mesh (Mesh::Plane with cells, facing local +Y) off its surface by bending it around a
// cylinder. Measured along `axis`, in limit units (see `extent`):
//   below `bottom`            the mesh stays flat (still stuck down);
//   from `bottom` to `top`    it curls upwards, turning through `angle` degrees over that length;
//   beyond `top`              it goes on straight along the curl's last tangent.
// So with both limits past the +end the mesh is flat; moving the bottom limit down lifts the +end, and
// once both limits have passed the -end the whole mesh is folded back over it.
enum class BendAxis { X, Z };

// What a bend deformer is authored with, limits included. Kept in one struct so a copy takes every setting.
struct BendSettings {
    float angle = 180.0f;  // degrees turned between bottom and top
    BendAxis axis = BendAxis::Z;
    // Limit units from the mesh's centre to its end along the axis; 0 measures limits in mesh units.
    float extent = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    friend bool operator==(const BendSettings&, const BendSettings&) = default;
};

// On creation the object gets its own copy of its MeshFilter mesh (template copies share theirs); the
// original vertices are kept and every limit change writes bent vertices into that copy.
// The angle, axis and extent are its own fields; the limits change through SetTop/SetBottom, which re-bend.
class BendDeformer final : public ComponentOf<BendDeformer>, private BendSettings {
public:
    using Axis = BendAxis;

    BendDeformer() = default;
    BendDeformer(const BendDeformer& other);  // the settings, not the bound mesh

    using BendSettings::angle;
    using BendSettings::axis;
    using BendSettings::extent;
    [[nodiscard]] const BendSettings& Settings() const { return *this; }

    [[nodiscard]] float Top() const { return top; }
    void SetTop(float value);
    [[nodiscard]] float Bottom() const { return bottom; }
    void SetBottom(float value);

    // Re-bends after the settings above changed.
    void Refresh();
    // The mesh being bent (the object's own copy), null before creation.
    [[nodiscard]] const MeshPtr& BentMesh() const { return mesh; }
    [[nodiscard]] const std::vector<glm::vec3>& OriginalVertices() const { return original; }

protected:
    void OnCreate() override;

private:
    void Bend();

    MeshPtr mesh;
    std::vector<glm::vec3> original;
    Bounds originalBounds;
};

}  // namespace engine
