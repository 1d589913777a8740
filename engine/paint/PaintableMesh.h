#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Where a brush centre meets a paintable surface.
struct SurfacePoint {
    glm::vec2 uv{0.0f};         // the centre projected onto the surface, in texture coordinates
    float distance = 0;         // from the centre to the surface, world units
    glm::vec2 worldSize{0.0f};  // world length of the whole surface along u and along v
};

// Makes its object's MeshFilter mesh a surface the brushes can reach. The mesh is taken as flat: its local
// XZ bounds span the texture (UV (0,0) at the -x/-z corner, as Mesh::Plane lays it out), facing local +Y.
class PaintableMesh final : public ComponentOf<PaintableMesh> {
public:
    // Projects a world point onto the surface; false when there is no flat mesh to paint on.
    [[nodiscard]] bool Project(const glm::vec3& world, SurfacePoint& out) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace engine
