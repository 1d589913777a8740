/*
 * Collects several shapes, each with its own placement and colour, into one mesh with normals.
 * Every shape adds its vertices through Vertex and joins them through Triangle, which picks the
 * winding from the normals, so the vertices must exist before their triangles. Indices count from
 * the start of the shared mesh, which is why shapes note the current vertex count before adding
 * their own. Build hands the mesh over and starts an empty one.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

glm::vec3 Point(const glm::mat4& m, const glm::vec3& p) {
    // The fourth component of 1 lets the translation of the matrix apply; normals go through a 3x3
    // matrix and are only turned and scaled.
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

glm::vec3 Direction(const glm::mat3& normalMatrix, const glm::vec3& n) {
    const glm::vec3 d = normalMatrix * n;
    const float length = glm::length(d);
    // The normal matrix can change the length, so the result is normalised again; a vector too
    // short for that becomes +Y.
    return length > 1e-12f ? d / length : glm::vec3(0, 1, 0);
}

glm::mat3 NormalMatrix(const glm::mat4& m) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0) before normalising. The placement needs a non-zero
    // scale on every axis, or there is no inverse.
    return glm::transpose(glm::inverse(glm::mat3(m)));
}

}  // namespace

// All four arrays grow together, so one index is valid in each of them; Triangle relies on this
// when it reads the normals.
std::uint32_t MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv,
                                  const Color& color) {
    mesh->vertices.push_back(p);
    mesh->normals.push_back(n);
    mesh->uvs.push_back(uv);
    mesh->colors.emplace_back(color.r, color.g, color.b, color.a);
    return static_cast<std::uint32_t>(mesh->vertices.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh->vertices;
    const glm::vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    // Only the sign of the dot product with this sum matters, so it isn't normalised. A mirrored
    // placement reverses the cross product but not the outward normals, and the swap below makes
    // up for it. The indices aren't checked.
    const glm::vec3 sum = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
    // The engine's front faces wind so that the cross product points out of the surface.
    if (glm::dot(face, sum) < 0)
        mesh->indices.insert(mesh->indices.end(), {a, c, b});
    else
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
}

// Turns a profile of (radius, height) points around the Y axis, one row of vertices per point.
void MeshBuilder::Lathe(const std::vector<glm::vec2>& profile, int sides, const glm::mat4& place,
                        const Color& color) {
    if (profile.size() < 2) return;
    sides = std::clamp(sides, 3, 256);
    const glm::mat3 nm = NormalMatrix(place);
    const std::size_t rows = profile.size();
    // Profile normals: perpendicular to the neighbouring segments, pointing away from the axis.
    std::vector<glm::vec2> normals(rows);
    for (std::size_t j = 0; j < rows; ++j) {
        // Repeating a point makes a hard edge: the first copy sees only the segment before it, the
        // second only the one after. In (1,0), (1,1), (1,1), (0.5,1) the copies get the normals
        // (1,0) and (0,1).
        const glm::vec2 prev = profile[j == 0 ? 0 : j - 1];
        const glm::vec2 next = profile[j + 1 < rows ? j + 1 : rows - 1];
        const glm::vec2 along = next - prev;
        // A quarter turn of the direction: a profile that climbs straight up, (0, 1), gives (1,
        // 0), away from the axis.
        glm::vec2 n(along.y, -along.x);
        if (glm::length(n) < 1e-9f) n = {1, 0};
        // Ends that close on the axis face along it.
        if (profile[j].x <= 1e-6f)
            n = {0, j == 0 ? (profile[1].y > profile[0].y ? -1.0f : 1.0f)
                           : (profile[j - 1].y < profile[j].y ? 1.0f : -1.0f)};
        normals[j] = glm::normalize(n);
    }
    // Outward: the normal of a point away from the axis should point away from it.
    float outward = 0;
    // Weighted by radius, so points on the axis add nothing. A straight wall of radius 1 listed
    // from top to bottom has two normals of (-1, 0), which sum to -2, and is turned around.
    for (std::size_t j = 0; j < rows; ++j) outward += normals[j].x * profile[j].x;
    if (outward < 0)
        for (auto& n : normals) n = -n;

    const std::uint32_t first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (std::size_t j = 0; j < rows; ++j)
        for (int i = 0; i <= sides; ++i) {
            // The last column repeats the first at a full turn, so U can reach 1 at the seam.
            const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
            const float c = std::cos(a), s = std::sin(a);
            const glm::vec3 p(profile[j].x * c, profile[j].y, profile[j].x * s);
            const glm::vec3 n(normals[j].x * c, normals[j].y, normals[j].x * s);
            Vertex(Point(place, p), Direction(nm, n),
                   {static_cast<float>(i) / static_cast<float>(sides),
                    static_cast<float>(j) / static_cast<float>(rows - 1)},
                   color);
        }
    const auto at = [&](std::size_t j, int i) {
        return first + static_cast<std::uint32_t>(j * static_cast<std::size_t>(sides + 1) +
                                                  static_cast<std::size_t>(i));
    };
    // The corners can be listed without regard to facing, since Triangle settles that from the
    // normals.
    for (std::size_t j = 0; j + 1 < rows; ++j)
        for (int i = 0; i < sides; ++i) {
            Triangle(at(j, i), at(j + 1, i), at(j + 1, i + 1));
            Triangle(at(j, i), at(j + 1, i + 1), at(j, i + 1));
        }
}

// Gives a closed XY outline a thickness along Z, half to each side of 0. The last point joins the
// first by itself, and either direction around the outline works.
void MeshBuilder::Extrude(const std::vector<glm::vec2>& outline, float depth, const glm::mat4& place,
                          const Color& color) {
    const std::size_t n = outline.size();
    if (n < 3) return;
    const glm::mat3 nm = NormalMatrix(place);
    glm::vec2 centre(0.0f);
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        centre += outline[i];
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        // Sums to twice the signed area, of which only the sign is used: the unit square (0,0),
        // (1,0), (1,1), (0,1) gives 2, and the reverse order gives -2.
        area += a.x * b.y - b.x * a.y;
    }
    // This is the average of the corner points. The cap triangles all start here, so the outline
    // must be one whose whole edge can be seen from this point, as with any convex shape.
    centre /= static_cast<float>(n);
    const float h = depth * 0.5f;
    // Caps: a fan about the centroid.
    for (const float z : {-h, h}) {
        const glm::vec3 normal = Direction(nm, {0, 0, z < 0 ? -1.0f : 1.0f});
        const std::uint32_t mid = Vertex(Point(place, {centre, z}), normal, {0.5f, 0.5f}, color);
        const std::uint32_t ring = static_cast<std::uint32_t>(mesh->vertices.size());
        for (std::size_t i = 0; i < n; ++i)
            Vertex(Point(place, {outline[i], z}), normal, outline[i] - centre, color);
        // Both caps list their corners in the same order; Triangle reverses the one whose normal
        // points the other way.
        for (std::size_t i = 0; i < n; ++i)
            Triangle(mid, ring + static_cast<std::uint32_t>(i),
                     ring + static_cast<std::uint32_t>((i + 1) % n));
    }
    // Sides: smooth where the outline turns gently, hard at sharp corners.
    const float winding = area > 0 ? 1.0f : -1.0f;
    std::vector<glm::vec2> edgeNormals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 d = outline[(i + 1) % n] - outline[i];
        const glm::vec2 e = glm::length(d) > 1e-9f ? glm::normalize(d) : glm::vec2(1, 0);
        // For a counter-clockwise outline the bottom edge, direction (1, 0), gets (0, -1), which
        // is outward; `winding` flips the result for a clockwise one.
        edgeNormals[i] = winding * glm::vec2(e.y, -e.x);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const auto normalAt = [&](std::size_t corner, std::size_t edge) {
            const glm::vec2 here = edgeNormals[edge];
            // At the edge's start the neighbour is the previous edge, at its end the next one.
            // Adding n before subtracting 1 keeps edge 0 from going below zero in unsigned
            // arithmetic.
            const glm::vec2 other = edgeNormals[corner == edge ? (edge + n - 1) % n : (edge + 1) % n];
            // 0.8 is the cosine of about 37 degrees. Edges 15 degrees apart share an averaged
            // normal, while the right angle of a square gives 0 and stays hard.
            return glm::dot(here, other) > 0.8f ? glm::normalize(here + other) : here;
        };
        const glm::vec2 ni = normalAt(i, i), nj = normalAt(j, i);
        // Each edge has four vertices of its own, because at a hard corner the two edges need
        // different normals at the same position.
        const std::uint32_t a = Vertex(Point(place, {outline[i], -h}), Direction(nm, {ni, 0}), {0, 0}, color);
        const std::uint32_t b = Vertex(Point(place, {outline[j], -h}), Direction(nm, {nj, 0}), {1, 0}, color);
        const std::uint32_t c = Vertex(Point(place, {outline[j], h}), Direction(nm, {nj, 0}), {1, 1}, color);
        const std::uint32_t d = Vertex(Point(place, {outline[i], h}), Direction(nm, {ni, 0}), {0, 1}, color);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
}

void MeshBuilder::RoundedBox(const glm::vec3& size, float cornerRadius, const glm::mat4& place,
                             const Color& color) {
    // Only the four corners of the XY outline are rounded; the edges around the front and back
    // faces stay sharp.
    Extrude(RoundedRectOutline({size.x, size.y}, cornerRadius), size.z, place, color);
}

void MeshBuilder::Torus(float major, float minor, float arcDegrees, const glm::mat4& place,
                        const Color& color) {
    // The step counts are fixed, so a short arc is divided as finely as a full ring. No caps are
    // added at the ends of a partial arc.
    constexpr int around = 24, tube = 12;
    const float arc = glm::radians(std::clamp(arcDegrees, 1.0f, 360.0f));
    const glm::mat3 nm = NormalMatrix(place);
    const std::uint32_t first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int i = 0; i <= around; ++i) {
        const float a = arc * static_cast<float>(i) / around;
        const glm::vec3 centreDir(std::cos(a), 0, std::sin(a));
        for (int k = 0; k <= tube; ++k) {
            const float b = glm::two_pi<float>() * static_cast<float>(k) / tube;
            // Already unit length, so it serves as the normal and as the offset from the tube's
            // centre line. With major 2 and minor 0.5, the first ring starts at (2.5, 0, 0) and
            // passes (2, 0.5, 0) a quarter turn later.
            const glm::vec3 n = centreDir * std::cos(b) + glm::vec3(0, std::sin(b), 0);
            Vertex(Point(place, centreDir * major + n * minor), Direction(nm, n),
                   {static_cast<float>(i) / around, static_cast<float>(k) / tube}, color);
        }
    }
    const auto at = [&](int i, int k) { return first + static_cast<std::uint32_t>(i * (tube + 1) + k); };
    for (int i = 0; i < around; ++i)
        for (int k = 0; k < tube; ++k) {
            Triangle(at(i, k), at(i + 1, k), at(i + 1, k + 1));
            Triangle(at(i, k), at(i + 1, k + 1), at(i, k + 1));
        }
}

void MeshBuilder::Append(const Mesh& source, const glm::mat4& place, const Color& color) {
    // Works on a copy, so missing normals can be computed without changing `source`.
    Mesh copy = source;
    if (copy.normals.size() != copy.vertices.size()) copy.RecalculateNormals();
    const glm::mat3 nm = NormalMatrix(place);
    const std::uint32_t first = static_cast<std::uint32_t>(mesh->vertices.size());
    // The one `color` goes to every vertex; colours in the source mesh are not read. Vertices
    // without a UV get (0, 0).
    for (std::size_t i = 0; i < copy.vertices.size(); ++i)
        Vertex(Point(place, copy.vertices[i]), Direction(nm, copy.normals[i]),
               i < copy.uvs.size() ? copy.uvs[i] : glm::vec2(0.0f), color);
    for (std::size_t i = 0; i + 2 < copy.indices.size(); i += 3)
        Triangle(first + copy.indices[i], first + copy.indices[i + 1], first + copy.indices[i + 2]);
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) {
    std::shared_ptr<Mesh> out = std::move(mesh);
    // The move leaves `mesh` null, so a new one is needed before the next Vertex call; the builder
    // can then be used again.
    mesh = std::make_shared<Mesh>();
    out->name = name;
    out->RecalculateBounds();
    out->MarkChanged();
    return out;
}

std::vector<glm::vec2> RoundedRectOutline(glm::vec2 size, float radius, int perCorner) {
    // Half the shorter side is the limit: size (4, 2) with radius 3 gets radius 1, which makes the
    // short ends half circles. Negative sizes aren't allowed, as the upper limit would fall below
    // 0.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    perCorner = std::max(perCorner, 1);
    const glm::vec2 h = size * 0.5f;
    // Listed counter-clockwise from the +X +Y corner, so corner c covers the quarter turn that
    // starts at c * 90 degrees.
    const glm::vec2 centres[4] = {{h.x - radius, h.y - radius},
                                  {-h.x + radius, h.y - radius},
                                  {-h.x + radius, -h.y + radius},
                                  {h.x - radius, -h.y + radius}};
    std::vector<glm::vec2> out;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= perCorner; ++k) {
            // Both ends of each quarter turn are included, which gives perCorner + 1 points per
            // corner: 12 in all for perCorner 2. The straight sides appear as the gaps between one
            // corner's last point and the next one's first.
            const float a =
                glm::half_pi<float>() * (static_cast<float>(c) + static_cast<float>(k) / perCorner);
            out.push_back(centres[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    return out;
}

}  // namespace engine
