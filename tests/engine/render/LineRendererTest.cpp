/*
 * Checks the ribbon BuildLineStrip makes from a list of points, and the LineRenderer component
 * that holds points and a material. The builder fills the caller's vertex and uv lists with six
 * vertices a segment and returns the number of triangles; the view gives it the eye, the looking
 * direction and whether it is orthographic. On the component the count has to be set before the
 * points, and copies share a material until one asks for its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace {

using engine::BuildLineStrip;
using engine::LineStripView;

TEST(LineStrip, RibbonFacesTheEyeAndTapersByLength) {
    // A line along X on the desk, seen from straight above.
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    const LineStripView view{{2, 10, 0}, {0, -1, 0}, false};
    ASSERT_EQ(BuildLineStrip(points, 0.4f, 0.0f, view, vertices, uvs), 4);
    ASSERT_EQ(vertices.size(), 12u);
    ASSERT_EQ(uvs.size(), 12u);
    for (const glm::vec3& v : vertices) EXPECT_NEAR(v.y, 0.0f, 1e-6f);  // spread across, not up at the eye
    // First segment's corners: full width at the start; a quarter of the length along, 3/4 of the width.
    EXPECT_NEAR(glm::distance(vertices[0], vertices[1]), 0.4f, 1e-5f);
    // The line is 4 long and this point lies 1 along it: 0.4 + (0 - 0.4) * 1/4 = 0.3. Vertices 2
    // and 5 are the two sides at a segment's end; 8 and 11 are the same corners six vertices
    // later.
    EXPECT_NEAR(glm::distance(vertices[2], vertices[5]), 0.3f, 1e-5f);
    EXPECT_NEAR(glm::distance(vertices[8], vertices[11]), 0.0f, 1e-5f);  // the end comes to a point
    EXPECT_EQ(uvs[0], glm::vec2(0, 0));
    EXPECT_NEAR(uvs[2].x, 0.25f, 1e-6f);
    EXPECT_EQ(uvs[8], glm::vec2(1, 1));
}

TEST(LineStrip, OrthographicViewsSpreadAcrossTheViewDirection) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 2, 0}};
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    // The eye sits on the line's first point, which gives no direction to face, so the spread must
    // come from the view direction: across Z and the line's Y, that is along X.
    ASSERT_EQ(BuildLineStrip(points, 1, 1, {{0, 0, 0}, {0, 0, 1}, true}, vertices, uvs), 2);
    EXPECT_NEAR(std::abs(vertices[1].x - vertices[0].x), 1.0f, 1e-6f);
    EXPECT_NEAR(vertices[1].z - vertices[0].z, 0.0f, 1e-6f);
}

TEST(LineStrip, DegenerateLinesDrawNothingAndRepeatsAreHarmless) {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    const LineStripView view{{0, 5, 0}, {0, -1, 0}, false};
    EXPECT_EQ(BuildLineStrip(std::vector<glm::vec3>{}, 1, 1, view, vertices, uvs), 0);
    EXPECT_EQ(BuildLineStrip(std::vector<glm::vec3>{{1, 0, 1}}, 1, 1, view, vertices, uvs), 0);
    EXPECT_EQ(BuildLineStrip(std::vector<glm::vec3>{{1, 0, 1}, {1, 0, 1}}, 1, 1, view, vertices, uvs), 0);
    EXPECT_TRUE(vertices.empty());
    // Repeated points at the start, and a line seen end-on: finite vertices all the same.
    const std::vector<glm::vec3> repeated{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    // The zero-length segment still counts towards the 4 triangles; only a line with no length at
    // all gives none.
    EXPECT_EQ(BuildLineStrip(repeated, 1, 1, view, vertices, uvs), 4);
    const std::vector<glm::vec3> endOn{{0, 0, 0}, {0, 1, 0}};
    // The eye is straight above this vertical line, so line and sight run parallel and their cross
    // product is zero; normalising that would give NaN.
    EXPECT_EQ(BuildLineStrip(endOn, 1, 1, view, vertices, uvs), 2);
    for (const glm::vec3& v : vertices)
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

TEST(LineRenderer, PointsFollowTheCountAndCopiesShareTheMaterialUntilTheyOwnOne) {
    engine::Context ctx;
    auto& line = ctx.scene.CreateObject("line").AddComponent<engine::LineRenderer>();
    const std::vector<glm::vec3> stroke{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    line.SetPositions(stroke);
    EXPECT_EQ(line.PositionCount(), 0);  // the count comes first
    line.SetPositionCount(2);
    line.SetPositions(stroke);
    EXPECT_EQ(line.Positions(), (std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}}));
    line.SetPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line.GetPosition(5), glm::vec3(0));
    // Growing adds a zero point: the stroke's third point was dropped by the earlier call, not
    // kept for later.
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), glm::vec3(0));
    line.SetPositionCount(0);
    EXPECT_EQ(line.PositionCount(), 0);

    auto shared = std::make_shared<engine::Material>("Light", engine::ShaderKind::Line);
    shared->SetMainColor({1, 1, 0, 1});
    line.SetSharedMaterial(shared);
    engine::GameObject& copyObject = ctx.scene.Instantiate(line.gameObject());
    auto* copy = copyObject.GetComponent<engine::LineRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SharedMaterial(), shared);
    // The first call puts a material of the copy's own in place of the shared one, so only the
    // copy's alpha goes to 0.
    copy->OwnMaterial().SetMainColor({1, 1, 0, 0});
    EXPECT_EQ(copy->DrawColor(), engine::Color(1, 1, 0, 0));
    EXPECT_EQ(line.DrawColor(), engine::Color(1, 1, 0, 1));  // the template's colour is left alone
    EXPECT_EQ(shared->MainColor(), engine::Color(1, 1, 0, 1));
    EXPECT_EQ(&copy->OwnMaterial(), copy->SharedMaterial().get());  // copied once only
}

}  // namespace
