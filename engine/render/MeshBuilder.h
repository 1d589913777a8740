#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

// Builds one mesh out of simple solids, each placed by its own matrix and coloured through the vertex
// colours, so a whole object draws in one call. Shapes that turn (lathes, rings) share their seam
// vertices and shade smoothly; flat faces get vertices of their own and keep hard edges.
class MeshBuilder {
public:
    // A surface of revolution about Y: `profile` holds (radius, height) points from one end to the other.
    // A point of radius 0 closes the end there.
    void Lathe(const std::vector<glm::vec2>& profile, int sides, const glm::mat4& place, const Color& color);
    // A closed outline in the XY plane (counter-clockwise or clockwise), swept along Z from -depth/2 to
    // +depth/2, with both caps. Concave outlines are fine as long as they are star-shaped about their
    // centroid.
    void Extrude(const std::vector<glm::vec2>& outline, float depth, const glm::mat4& place,
                 const Color& color);
    // A rectangle in XY with rounded corners, swept along Z as Extrude does.
    void RoundedBox(const glm::vec3& size, float cornerRadius, const glm::mat4& place, const Color& color);
    // A ring about Y in the XZ plane: tube of `minor` radius around a circle of `major` radius, over
    // `arcDegrees` of the circle starting at +X.
    void Torus(float major, float minor, float arcDegrees, const glm::mat4& place, const Color& color);
    // An existing mesh, placed and coloured.
    void Append(const Mesh& mesh, const glm::mat4& place, const Color& color);

    [[nodiscard]] bool Empty() const { return mesh->vertices.empty(); }
    // The mesh built so far, with normals and bounds; the builder starts afresh.
    [[nodiscard]] std::shared_ptr<Mesh> Build(const std::string& name);

private:
    std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const Color& color);
    // Adds the triangles so that their winding agrees with the normals given for their vertices.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

// Points of a rounded rectangle outline of `size`, corners of `radius`, `perCorner` segments each.
[[nodiscard]] std::vector<glm::vec2> RoundedRectOutline(glm::vec2 size, float radius, int perCorner = 6);

}  // namespace engine
