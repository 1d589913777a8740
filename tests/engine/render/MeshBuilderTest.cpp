/*
 * Builds meshes from lathes, extrusions, rounded boxes, rings and appended meshes, and checks that
 * their geometry hangs together. Parts gather in one MeshBuilder until Build turns them into a
 * mesh and empties the builder. A shared helper then compares triangle winding with the stored
 * normals, and the tests add bounds, colours or facing for their own shapes. The outline function
 * is tested on its own, without a builder.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;

// Every triangle winds so that its cross product agrees with its vertices' normals, and every normal is unit.
void ExpectConsistent(const Mesh& mesh) {
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
    // own checks.
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    int disagreeing = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const glm::vec3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        // A triangle without area has no direction to compare, so it is skipped.
        if (glm::length(face) < 1e-9f) continue;
        // The summed normals need no scaling, since just the sign of the dot product counts.
        // Disagreements are tallied and reported once instead of per triangle.
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) ++disagreeing;
    }
    EXPECT_EQ(disagreeing, 0);
    for (const glm::vec3& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

TEST(MeshBuilder, ALatheOfAMugFacesOutOutsideAndInInsideAndClosesItsBottom) {
    MeshBuilder builder;
    // Outside up, over the rim, inside down to an inner floor.
    builder.Lathe({{0, 0}, {1, 0}, {1, 2}, {0.9f, 2}, {0.9f, 0.2f}, {0, 0.2f}}, 24, glm::mat4(1.0f),
                  {1, 0, 0, 1});
    const auto mesh = builder.Build("mug");
    ExpectConsistent(*mesh);
    // The profile gives radius and height: radius 1 on both sides of the axis makes a width of 2,
    // and heights 0 to 2 make the height.
    EXPECT_NEAR(mesh->GetBounds().Size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(mesh->GetBounds().Size().y, 2.0f, 1e-4f);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const glm::vec3 p = mesh->vertices[i], n = mesh->normals[i];
        const glm::vec2 radial(p.x, p.z);
        if (p.y > 0.3f && p.y < 1.8f && std::abs(glm::length(radial) - 1.0f) < 1e-4f)
            EXPECT_GT(glm::dot(glm::vec2(n.x, n.z), radial), 0.9f) << "outer wall";
        if (p.y > 0.3f && p.y < 1.8f && std::abs(glm::length(radial) - 0.9f) < 1e-4f)
            EXPECT_LT(glm::dot(glm::vec2(n.x, n.z), radial), -0.8f) << "inner wall";
    }
    EXPECT_EQ(mesh->colors.front(), glm::vec4(1, 0, 0, 1));
}

TEST(MeshBuilder, ExtrusionsRoundedBoxesRingsAndPlacedPartsMakeOneMesh) {
    MeshBuilder builder;
    builder.Extrude({{-1, -1}, {1, -1}, {0, 1}}, 0.5f, glm::mat4(1.0f), {0, 1, 0, 1});
    // Two wide and centred on x = 5, it reaches 5 + 1 = 6, further along +x than the other parts.
    builder.RoundedBox({2, 3, 0.2f}, 0.4f, glm::translate(glm::mat4(1.0f), {5, 0, 0}), {0, 0, 1, 1});
    builder.Torus(1.0f, 0.1f, 180.0f, glm::mat4(1.0f), {1, 1, 0, 1});
    // The uneven scale tests the normals too: an upward normal multiplied by it would have length
    // 2, which the unit-length check rejects.
    builder.Append(*Mesh::Box({1, 1, 1}), glm::scale(glm::mat4(1.0f), {1, 2, 1}), {1, 1, 1, 1});
    const auto mesh = builder.Build("parts");
    ExpectConsistent(*mesh);
    EXPECT_TRUE(builder.Empty()) << "the builder starts afresh after a build";
    // The rounded box stands where it was placed, its corners inside its rectangle.
    EXPECT_NEAR(mesh->GetBounds().Max().x, 6.0f, 1e-4f);
    // The caps of the extrusion face along Z.
    int capNormals = 0;
    // A depth of 0.5 centred on z = 0 puts the caps at 0.25 and -0.25; taking absolute values
    // counts both.
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        if (std::abs(std::abs(mesh->vertices[i].z) - 0.25f) < 1e-5f && std::abs(mesh->normals[i].z) > 0.999f)
            ++capNormals;
    EXPECT_GE(capNormals, 8);
}

TEST(MeshBuilder, RoundedRectOutlineKeepsItsSizeAndClampsTheRadius) {
    // The radius 5 is far more than half the short side, 0.5, so an unclamped corner would break
    // the 2 by 1 size.
    const auto outline = engine::RoundedRectOutline({2, 1}, 5.0f, 4);
    // Starting with low and high swapped lets the first point replace both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_NEAR(hi.x - lo.x, 2.0f, 1e-4f);
    EXPECT_NEAR(hi.y - lo.y, 1.0f, 1e-4f);
}

}  // namespace
