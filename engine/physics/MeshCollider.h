#pragma once
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// The triangles of a mesh: `sharedMesh` when set, otherwise the object's MeshFilter mesh as it is at the
// time of the cast (so a mesh bent at run time is hit where it is drawn). Only front faces are hit, as the
// mesh winds them (see Mesh), so a ray from inside a closed mesh finds nothing. Every triangle is tested.
class MeshCollider final : public ComponentOf<MeshCollider, Collider> {
public:
    MeshPtr sharedMesh;

    [[nodiscard]] const Mesh* ActiveMesh() const;

protected:
    [[nodiscard]] std::optional<RayContact> Intersect(const Ray& ray) const override;
};

}  // namespace engine
