#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

const Mesh* MeshCollider::ActiveMesh() const {
    if (sharedMesh) return sharedMesh.get();
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

std::optional<RayContact> MeshCollider::Intersect(const Ray& ray) const {
    const Mesh* mesh = ActiveMesh();
    if (!mesh) return std::nullopt;
    const std::optional<LocalRay> local = LocalRay::Into(transform(), ray);
    if (!local) return std::nullopt;
    // Facing is judged in local space: dot(localDir, n) has the sign of the world test under any
    // transform, mirrored ones included, because normals go by the inverse transpose.
    const auto& vertices = mesh->vertices;
    const auto& indices = mesh->indices;
    std::optional<RayContact> nearest;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        const auto contact =
            IntersectTriangle(local->origin, local->direction, vertices[a], vertices[b], vertices[c]);
        if (contact && (!nearest || contact->t < nearest->t)) nearest = contact;
    }
    if (nearest) nearest->normal = local->NormalToWorld(nearest->normal);
    return nearest;
}

}  // namespace engine
