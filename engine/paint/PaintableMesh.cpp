/*
 * Maps a world point onto the flat sheet spanned by the mesh's local XZ bounds, and keeps the
 * surface listed with the painting system from creation to destruction.
 */
#include "engine/paint/PaintableMesh.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/paint/PaintingSystem.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

bool PaintableMesh::Project(const glm::vec3& world, SurfacePoint& out) const {
    const auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return false;
    const Bounds& bounds = filter->mesh->GetBounds();
    const glm::vec3 size = bounds.Size();
    // Both sides are divisors below; the negated comparisons refuse NaN as well as zero.
    if (!(size.x > 0) || !(size.z > 0)) return false;

    const glm::mat4 toWorld = transform().LocalToWorld();
    const glm::vec3 local = glm::vec3(glm::inverse(toWorld) * glm::vec4(world, 1.0f));
    const glm::vec3 min = bounds.Min();
    // Not clamped: with min.x = -5 and size.x = 10, local x = 6 gives u = 1.1, which the painting
    // system still accepts if the brush reaches back to the edge.
    out.uv = {(local.x - min.x) / size.x, (local.z - min.z) / size.z};

    // Distance along the world normal, so a scaled or tilted sheet measures in world units.
    const glm::vec3 normal =
        glm::normalize(glm::transpose(glm::inverse(glm::mat3(toWorld))) * glm::vec3(0, 1, 0));
    const glm::vec3 onPlane = glm::vec3(toWorld * glm::vec4(bounds.center, 1.0f));
    out.distance = glm::abs(glm::dot(world - onPlane, normal));
    // A w of 0 leaves translation out, so only the turned and scaled edge is measured.
    out.worldSize = {glm::length(glm::vec3(toWorld * glm::vec4(size.x, 0, 0, 0))),
                     glm::length(glm::vec3(toWorld * glm::vec4(0, 0, size.z, 0)))};
    return out.worldSize.x > 0 && out.worldSize.y > 0;
}

void PaintableMesh::OnCreate() {
    PaintingSystem::For(Context::Current()).Add(*this);
}

void PaintableMesh::OnDestroy() {
    if (Context::HasCurrent() && Context::Current().HasService<PaintingSystem>())
        Context::Current().Service<PaintingSystem>().Remove(*this);
}

}  // namespace engine
