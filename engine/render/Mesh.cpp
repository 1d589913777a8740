#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

// Front faces wind so that cross(b - a, c - a) points out of the surface: clockwise as seen from outside
// in the engine's left-handed world.

namespace {

// Position and UV are added together so both arrays stay the same length; the returned index is
// what the triangles refer to.
std::uint32_t AddVertex(Mesh& mesh, const glm::vec3& position, const glm::vec2& uv) {
    mesh.vertices.push_back(position);
    mesh.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// a, b, c, d in winding order.
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Splits the quad along the a-c diagonal; both halves keep the winding of the quad.
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// A point on the unit circle, whose second component the callers use as Z. With i equal to `sides`
// the angle is a full turn, which lands on the first point again up to rounding.
glm::vec2 Ring(int i, int sides) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    return {std::cos(angle), std::sin(angle)};
}

// How far round the ring step i is, 0..1: the side's U.
float RingU(int i, int sides) {
    return static_cast<float>(i) / static_cast<float>(sides);
}

// Step i of a ring of `sides` at height y, its U running round the side and its V given.
std::uint32_t AddRingVertex(Mesh& mesh, float radius, float y, int i, int sides, float v) {
    const glm::vec2 r = Ring(i, sides);
    return AddVertex(mesh, {radius * r.x, y, radius * r.y}, {RingU(i, sides), v});
}

// The quads of a grid of (columns + 1) x (rows + 1) vertices laid out row by row from vertex `first`.
void AddGridQuads(Mesh& mesh, std::uint32_t first, int columns, int rows) {
    const auto at = [first, columns](int i, int j) {
        return first + static_cast<std::uint32_t>(j * (columns + 1) + i);
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            AddQuad(mesh, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
}

// A flat disc at height y; `up` chooses which side faces out.
void AddCap(Mesh& mesh, float radius, float y, int sides, bool up) {
    const std::uint32_t centre = AddVertex(mesh, {0, y, 0}, {0.5f, 0.5f});
    // The cap has its own rim vertices instead of sharing those of the side, so the edge between
    // them stays hard and the rim can carry disc UVs.
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < sides; ++i) {
        const glm::vec2 r = Ring(i, sides);
        AddVertex(mesh, {radius * r.x, y, radius * r.y}, {0.5f + 0.5f * r.x, 0.5f + 0.5f * r.y});
    }
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(i);
        // The remainder closes the ring: with 24 sides, the last triangle joins rim points 23 and
        // 0.
        const std::uint32_t b = first + static_cast<std::uint32_t>((i + 1) % sides);
        // Angles run from +X towards +Z, and Z cross X is +Y, so taking b before a faces the cap
        // up.
        if (up)
            AddTriangle(mesh, centre, b, a);
        else
            AddTriangle(mesh, centre, a, b);
    }
}

// Must come after the last vertex is added, since the bounds are taken from the vertices present
// at that moment.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starts from a real vertex, not from zero, so a mesh away from the origin doesn't get the
    // origin in its bounds. X values from 2 to 6 give centre 4 and extent 2.
    glm::vec3 lo = vertices.front(), hi = vertices.front();
    for (const glm::vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds.center = (lo + hi) * 0.5f;
    bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::RecalculateNormals() {
    // Resets to zero first, so repeated calls don't add to old normals.
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triangle with an index past the vertices is skipped and adds nothing.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left unnormalised on purpose: its length is twice the triangle's area, which gives the
        // larger triangles more weight in the sum.
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // Vertices without a triangle, or with only flat ones, have no direction to normalise and
        // get +Y.
        n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
    }
}

std::shared_ptr<Mesh> Mesh::Plane(float sizeX, float sizeZ, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    // Row by row along Z, so vertex (i, j) is at j * (cellsX + 1) + i.
    const std::uint32_t first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int j = 0; j <= cellsZ; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(cellsZ);
        for (int i = 0; i <= cellsX; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cellsX);
            AddVertex(*mesh, {(u - 0.5f) * sizeX, 0, (v - 0.5f) * sizeZ}, {u, v});
        }
    }
    AddGridQuads(*mesh, first, cellsX, cellsZ);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const glm::vec3 h = size * 0.5f;
    // Each face: its outward normal and two edge directions whose cross product is that normal.
    struct Face {
        glm::vec3 normal, right, up;
    };
    const Face faces[] = {
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Face& f : faces) {
        // Multiplying by `h` component by component leaves the half size along one axis. For size
        // (2, 4, 6) the first face has c = (0, 2, 0), r = (0, 0, 3) and u = (1, 0, 0), so its
        // corner `a` is (-1, 2, -3).
        const glm::vec3 c = f.normal * h;
        const glm::vec3 r = f.right * h;
        const glm::vec3 u = f.up * h;
        // Four new vertices per face, 24 in all, so no normal is averaged across an edge of the
        // box.
        const std::uint32_t a = AddVertex(*mesh, c - r - u, {0, 0});
        const std::uint32_t b = AddVertex(*mesh, c + r - u, {1, 0});
        const std::uint32_t d = AddVertex(*mesh, c + r + u, {1, 1});
        const std::uint32_t e = AddVertex(*mesh, c - r + u, {0, 1});
        AddQuad(*mesh, a, b, d, e);
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides) {
    sides = std::max(sides, 3);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    // The seam column is doubled so the side's U runs 0..1 without wrapping.
    const std::uint32_t first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int i = 0; i <= sides; ++i) {
        AddRingVertex(*mesh, radius, 0, i, sides, 0);
        AddRingVertex(*mesh, radius, height, i, sides, 1);
    }
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t bottom = first + static_cast<std::uint32_t>(2 * i);
        AddQuad(*mesh, bottom, bottom + 1, bottom + 3, bottom + 2);
    }
    AddCap(*mesh, radius, 0, sides, false);
    AddCap(*mesh, radius, height, sides, true);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int sides) {
    sides = std::max(sides, 3);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cone";
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t a = AddRingVertex(*mesh, radius, 0, i, sides, 0);
        const std::uint32_t tip =
            AddVertex(*mesh, {0, height, 0}, {(RingU(i, sides) + RingU(i + 1, sides)) * 0.5f, 1});
        const std::uint32_t b = AddRingVertex(*mesh, radius, 0, i + 1, sides, 0);
        AddTriangle(*mesh, a, tip, b);
    }
    AddCap(*mesh, radius, 0, sides, false);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    // Latitude j runs from the bottom pole (0) to the top pole (rings).
    const std::uint32_t first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int j = 0; j <= rings; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(rings);
        const float phi = glm::pi<float>() * v;
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const glm::vec2 r = Ring(i, segments);
            AddVertex(*mesh,
                      {radius * std::sin(phi) * r.x, -radius * std::cos(phi), radius * std::sin(phi) * r.y},
                      {u, v});
        }
    }
    AddGridQuads(*mesh, first, segments, rings);
    Finish(mesh);
    mesh->ballRadius = std::abs(radius);
    mesh->ballRevision = mesh->revision;
    return mesh;
}

}  // namespace engine
