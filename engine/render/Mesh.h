#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size
    [[nodiscard]] glm::vec3 Size() const { return extents * 2.0f; }
    [[nodiscard]] glm::vec3 Min() const { return center - extents; }
    [[nodiscard]] glm::vec3 Max() const { return center + extents; }
};

// Triangles in the mesh's own units. `revision` grows with every change so a GPU copy can tell it is stale.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;   // optional, per vertex
    std::vector<glm::vec3> normals;  // optional, per vertex, unit length; lit materials shade with them
    std::vector<std::uint32_t> indices;

    [[nodiscard]] const Bounds& GetBounds() const { return bounds; }
    void RecalculateBounds();
    // Per-vertex normals from the triangles' winding (area weighted); vertices that are not shared make
    // hard edges.
    void RecalculateNormals();
    void MarkChanged() { ++revision; }
    [[nodiscard]] std::uint64_t Revision() const { return revision; }
    // The radius of the ball round the origin that Sphere() approximated, while the mesh is as it made it
    // (0 for any other mesh, or once changed): a renderer may draw the true ball instead.
    [[nodiscard]] float BallRadius() const { return ballRevision == revision ? ballRadius : 0.0f; }

    // A flat grid in the XZ plane, centred on the origin, facing +Y, UV (0,0) at (-x, -z).
    [[nodiscard]] static std::shared_ptr<Mesh> Plane(float sizeX, float sizeZ, int cellsX = 1,
                                                     int cellsZ = 1);
    // An axis-aligned box centred on the origin.
    [[nodiscard]] static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    // A cylinder along Y from 0 to height, with `sides` facets and caps.
    [[nodiscard]] static std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides = 24);
    // A cone along Y from 0 (base) to height (tip).
    [[nodiscard]] static std::shared_ptr<Mesh> Cone(float radius, float height, int sides = 24);
    // A low-poly sphere.
    [[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius, int rings = 8, int segments = 12);

private:
    Bounds bounds;
    std::uint64_t revision = 1;
    float ballRadius = 0;
    std::uint64_t ballRevision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
