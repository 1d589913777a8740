/*
 * Checks the meshes made by the basic shape factories for valid indices, expected bounds, texture
 * coordinates and facing. The solid shapes go through one table-driven loop that compares triangle
 * normals with the direction away from a known inside point. The plane has no inside, so it gets
 * its own test, where facing means pointing up and the UVs are worked out from the positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Mesh.h"

namespace {

struct ShapeCase {
    std::string name;
    // A function, so the mesh is built when its turn comes in the loop.
    std::function<engine::MeshPtr()> make;
    glm::vec3 boundsMin, boundsMax;
    glm::vec3 inside;  // a point inside the (convex) shape, for the facing check
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

// Every factory: well-formed triangles, one UV per vertex, bounds as documented, and every face winding
// outwards (cross(b - a, c - a) away from the inside), so a renderer culling back faces shows them all.
TEST(Mesh, FactoriesMakeClosedOutwardFacingShapesWithBounds) {
    // The box and the sphere are centred on the origin, while the cylinder and the cone stand on y
    // = 0. Their inside points are therefore raised to y = 1, off the base.
    const ShapeCase cases[] = {
        {"box",
         [] {
             return engine::Mesh::Box({2, 4, 6});
         },
         {-1, -2, -3},
         {1, 2, 3},
         {0, 0, 0}},
        {"cylinder",
         [] { return engine::Mesh::Cylinder(0.5f, 2, 16); },
         {-0.5f, 0, -0.5f},
         {0.5f, 2, 0.5f},
         {0, 1, 0}},
        {"cone", [] { return engine::Mesh::Cone(1, 3, 12); }, {-1, 0, -1}, {1, 3, 1}, {0, 1, 0}},
        {"sphere", [] { return engine::Mesh::Sphere(2, 8, 12); }, {-2, -2, -2}, {2, 2, 2}, {0, 0, 0}},
    };
    for (const ShapeCase& c : cases) {
        const engine::MeshPtr mesh = c.make();
        // ASSERT ends the whole test, so the shapes after a broken one are not checked in that
        // run.
        ASSERT_FALSE(mesh->indices.empty()) << c.name;
        ASSERT_EQ(mesh->indices.size() % 3, 0u) << c.name;
        ASSERT_EQ(mesh->uvs.size(), mesh->vertices.size()) << c.name;
        ExpectNear(mesh->GetBounds().Min(), c.boundsMin, c.name + " min");
        ExpectNear(mesh->GetBounds().Max(), c.boundsMax, c.name + " max");
        int degenerate = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            // Must come before the lookups below, which would read past the end of the vertices on
            // a bad index.
            for (int k = 0; k < 3; ++k) ASSERT_LT(mesh->indices[t + k], mesh->vertices.size()) << c.name;
            const glm::vec3 a = mesh->vertices[mesh->indices[t]];
            const glm::vec3 b = mesh->vertices[mesh->indices[t + 1]];
            const glm::vec3 d = mesh->vertices[mesh->indices[t + 2]];
            const glm::vec3 n = glm::cross(b - a, d - a);
            if (glm::length(n) < 1e-6f) {
                ++degenerate;  // the sphere's pole rows
                continue;
            }
            // The second vector runs from the inside point to the triangle's centre. On the top of
            // the box it has y = 2 and an outward normal has positive y, so the product is
            // positive; reversed winding makes it negative.
            EXPECT_GT(glm::dot(n, (a + b + d) / 3.0f - c.inside), 0.0f) << c.name << " triangle " << t / 3;
        }
        if (c.name != "sphere") {
            EXPECT_EQ(degenerate, 0) << c.name;
        }
    }
}

TEST(Mesh, PlaneIsAGridFacingUpWithUvOriginAtTheMinusCorner) {
    const engine::MeshPtr plane = engine::Mesh::Plane(6, 4, 3, 2);
    // Three by two cells need 4 by 3 corners, and two triangles per cell give 3 * 2 * 6 = 36
    // indices.
    ASSERT_EQ(plane->vertices.size(), 4u * 3u);
    EXPECT_EQ(plane->indices.size(), 3u * 2u * 6u);
    ExpectNear(plane->GetBounds().Min(), {-3, 0, -2}, "min");
    ExpectNear(plane->GetBounds().Max(), {3, 0, 2}, "max");
    for (std::size_t i = 0; i < plane->vertices.size(); ++i) {
        const glm::vec3 v = plane->vertices[i];
        // Shifts x from -3..3 to 0..6 and divides by the width, so the left edge gets 0 and the
        // right edge 1. The next line does the same for z with depth 4.
        EXPECT_NEAR(plane->uvs[i].x, (v.x + 3) / 6, 1e-5f);
        EXPECT_NEAR(plane->uvs[i].y, (v.z + 2) / 4, 1e-5f);
    }
    for (std::size_t t = 0; t < plane->indices.size(); t += 3) {
        const glm::vec3 a = plane->vertices[plane->indices[t]];
        const glm::vec3 n = glm::cross(plane->vertices[plane->indices[t + 1]] - a,
                                       plane->vertices[plane->indices[t + 2]] - a);
        EXPECT_GT(n.y, 0.0f);
    }
}
