/*
 * Computes a colour for each vertex of a mesh from one directional light, an ambient share and a
 * little sky light. A first pass over the triangles sums their normals at the vertices, a second
 * pass over the vertices turns each sum into a brightness and writes the colour, and the mesh is
 * then marked changed.
 */
#include "engine/render/BakedLight.h"

#include <algorithm>

namespace engine {

void BakeLight(Mesh& mesh, const Color& base, glm::vec3 towardLight, float ambient) {
    std::vector<glm::vec3> normals(mesh.vertices.size(), glm::vec3(0.0f));
    // Testing i + 2 keeps an empty index list from underflowing and drops an incomplete last
    // triple: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
        // With the engine's winding (b - a) x (c - a) points out of the front face; its length is twice the
        // area.
        const glm::vec3 n =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // The direction may have any length except zero, which cannot be normalized.
    const glm::vec3 light = glm::normalize(towardLight);
    mesh.colors.resize(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const float len = glm::length(normals[v]);
        // A vertex whose sum is zero, for instance one in no triangle, is treated as facing up,
        // which avoids dividing by zero.
        const glm::vec3 n = len > 0 ? normals[v] / len : glm::vec3(0, 1, 0);
        const float direct = std::max(0.0f, glm::dot(n, light));
        const float sky = 0.5f + 0.5f * n.y;
        // With ambient 0.55, a face turned up to an overhead light gets 0.55 * 1 + 0.45 * 1 = 1,
        // and one turned straight down gets 0.55 * 0.8 = 0.44. For ambient within 0..1 the result
        // stays at or below 1, so the cap acts only outside that range.
        const float k = std::min(1.15f, ambient * (0.8f + 0.2f * sky) + (1.0f - ambient) * direct);
        mesh.colors[v] = {std::min(1.0f, base.r * k), std::min(1.0f, base.g * k), std::min(1.0f, base.b * k),
                          base.a};
    }
    mesh.MarkChanged();
}

}  // namespace engine
