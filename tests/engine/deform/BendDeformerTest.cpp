/*
 * Bends a flat film between two limits and checks the shape it takes, vertex by vertex. Setting a
 * limit changes the mesh held by the object's filter, and the tests read that mesh straight
 * afterwards without running a frame. The authored mesh stays flat and shared, while each deformer
 * works on a mesh of its own. Most checks compare the bent vertices with the originals at the same
 * index, so the vertex order must not change. The last tests cover deformers copied from
 * templates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Context.h"
#include "engine/deform/BendDeformer.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// Both the deformer's extent and the starting value of the limits. A limit of 7 stands for the
// film's edge at 3, and -7 for the edge at -3.
constexpr float kRange = 7.0f;

// A 6x6 film of 24x24 cells whose limits run from -7 to +7 across it, as the sheet's film is set up.
class BendDeformerTest : public ::testing::Test {
protected:
    BendDeformerTest() {
        authored = Mesh::Plane(6, 6, 24, 24);
        film = &ctx.scene.CreateObject("film");
        film->AddComponent<MeshFilter>().mesh = authored;
        film->AddComponent<MeshRenderer>();
        deform = &film->AddComponent<BendDeformer>();
        deform->angle = 160.0f;
        deform->extent = kRange;
        deform->SetTop(kRange);
        deform->SetBottom(kRange);
    }

    // Goes through the filter on each call, so it shows what would be drawn and not a mesh kept
    // from earlier.
    [[nodiscard]] const std::vector<glm::vec3>& Bent() const {
        return film->GetComponent<MeshFilter>()->mesh->vertices;
    }
    // Starts from 0, so a film that lies flat or dips below the sheet reads as no lift.
    [[nodiscard]] float HighestLift() const {
        float high = 0;
        for (const auto& v : Bent()) high = std::max(high, v.y);
        return high;
    }

    Context ctx;
    MeshPtr authored;
    GameObject* film = nullptr;
    BendDeformer* deform = nullptr;
};

TEST_F(BendDeformerTest, LimitsReadBackAndBendOnlyTheObjectsOwnMesh) {
    deform->SetTop(3.5f);
    deform->SetBottom(-1.25f);
    EXPECT_FLOAT_EQ(deform->Top(), 3.5f);
    EXPECT_FLOAT_EQ(deform->Bottom(), -1.25f);

    const MeshPtr drawn = film->GetComponent<MeshFilter>()->mesh;
    EXPECT_NE(drawn, authored) << "copies of a template share the mesh; each film bends its own";
    EXPECT_EQ(drawn, deform->BentMesh());
    // The shared mesh must still be flat after the bend, or other objects using it would change
    // shape too.
    for (const auto& v : authored->vertices) ASSERT_FLOAT_EQ(v.y, 0.0f);
    EXPECT_GT(HighestLift(), 1.0f);
}

// Runs on the fixture's own settings: both limits are 7, which falls on the far edge, so no part
// of the film lies beyond them.
TEST_F(BendDeformerTest, FlatWhileBothLimitsArePastTheFilm) {
    for (std::size_t i = 0; i < Bent().size(); ++i) {
        EXPECT_FLOAT_EQ(Bent()[i].y, deform->OriginalVertices()[i].y);
        EXPECT_FLOAT_EQ(Bent()[i].z, deform->OriginalVertices()[i].z);
    }
}

TEST_F(BendDeformerTest, SweepingTheLimitsDownPeelsTheFilmFromItsFarEnd) {
    // Kept from before the sweep. The vertices change in place, so this number is what tells a
    // user of the mesh that they did.
    const std::uint64_t revision = film->GetComponent<MeshFilter>()->mesh->Revision();
    float lastLift = 0;
    // The tear's sweep: the bottom limit alone down to 0, then both together.
    for (float bottom = kRange; bottom >= -kRange; bottom -= 0.5f) {
        deform->SetBottom(bottom);
        // Holds the limits 7 apart once bottom is below 0: at -3.5 top is 3.5, and at -7 it is 0.
        if (bottom < 0) deform->SetTop(bottom + kRange);
        const float lift = HighestLift();
        // Lift may stay level but not fall as the sweep goes on. The small allowance is for
        // rounding.
        EXPECT_GE(lift, lastLift - 1e-4f) << "bottom " << bottom;
        lastLift = lift;
        // Vertices before the peel line are still stuck down.
        const float peelLine = bottom / kRange * 3.0f;
        // The limit is scaled to film units: a bottom of 3.5 puts the line at 3.5 / 7 * 3 = 1.5,
        // and vertices below that must not have moved.
        for (std::size_t i = 0; i < Bent().size(); ++i)
            if (deform->OriginalVertices()[i].z < peelLine - 1e-3f) {
                // Exact equality is meant: the part still stuck down is left untouched, not bent
                // by a tiny amount.
                ASSERT_EQ(Bent()[i], deform->OriginalVertices()[i]) << "bottom " << bottom;
            }
    }
    EXPECT_GT(lastLift, 2.0f);
    EXPECT_GT(film->GetComponent<MeshFilter>()->mesh->Revision(), revision)
        << "the renderer must see the change";
}

TEST_F(BendDeformerTest, BendingKeepsTheFilmsLength) {
    // Neighbours one cell (0.25) apart along the axis.
    const auto& flat = deform->OriginalVertices();
    std::vector<std::pair<std::size_t, std::size_t>> neighbours;
    for (std::size_t i = 0; i < flat.size(); ++i)
        for (std::size_t j = 0; j < flat.size(); ++j)
            if (glm::length(flat[j] - flat[i] - glm::vec3(0, 0, 0.25f)) < 1e-4f)
                neighbours.emplace_back(i, j);
    // 24 cells along the axis in each of 25 rows give 600 pairs. The offset has a sign, so a pair
    // is found in one direction only, and the count proves that the search missed none.
    ASSERT_EQ(neighbours.size(), 24u * 25u);
    // Whatever the limits, they stay about that far apart: the film bends like paper, it does not stretch.
    for (const auto& [top, bottom] : {std::pair{7.0f, 0.0f}, {2.0f, -5.0f}, {-7.5f, -7.5f}, {-3.0f, -7.2f}}) {
        // The pairs of limits cover a half-bent film, a bend across the middle and two cases where
        // both limits are negative.
        deform->SetTop(top);
        deform->SetBottom(bottom);
        for (const auto& [i, j] : neighbours) {
            const float apart = glm::length(Bent()[j] - Bent()[i]);  // a chord where the film curls
            ASSERT_LE(apart, 0.25f + 1e-4f) << top << " " << bottom;
            // A chord is shorter than its arc, so some loss is allowed. On a curl of radius 0.25
            // the chord of a 0.25 arc would be about 0.2397 and fail.
            ASSERT_GE(apart, 0.24f) << top << " " << bottom;
        }
    }
}

TEST_F(BendDeformerTest, BothLimitsBelowTheRangeLeaveTheFilmFullyPeeled) {
    // Both limits end up below -7, at -7.2 and -7.1, so the bend starts before the film's near
    // edge.
    deform->SetBottom(-kRange - 0.2f);
    deform->SetTop(-kRange - 0.1f);
    for (const auto& v : Bent()) {
        // A vertex may have curled back past the edge at z = -3 and be low there, so height alone
        // does not decide whether it is off the sheet.
        const bool offTheSheet = v.z < -3.0f - 1e-3f;
        const bool lifted = v.y > 0.05f;
        ASSERT_TRUE(offTheSheet || lifted) << v.x << " " << v.y << " " << v.z;
    }
}

TEST_F(BendDeformerTest, TemplateCopyBendsItsOwnMeshWithTheAuthoredLimits) {
    GameObject& templ = ctx.templates.CreateObject("film template");
    templ.AddComponent<MeshFilter>().mesh = authored;
    auto& settings = templ.AddComponent<BendDeformer>();
    settings.angle = 90;
    settings.axis = BendDeformer::Axis::X;
    // The limits are set on the template, before the copy exists, so they must travel with it and
    // be applied to the copy's mesh.
    settings.SetTop(1.0f);
    settings.SetBottom(0.0f);

    GameObject& copy = ctx.scene.Instantiate(templ);
    const auto* bent = copy.GetComponent<BendDeformer>();
    EXPECT_FLOAT_EQ(bent->Top(), 1.0f);
    EXPECT_FLOAT_EQ(bent->Bottom(), 0.0f);
    ASSERT_NE(copy.GetComponent<MeshFilter>()->mesh, authored);
    float high = 0;
    for (const auto& v : copy.GetComponent<MeshFilter>()->mesh->vertices) {
        // The bottom limit is 0, the middle of the film, so the half with negative x stays flat.
        // The small margin leaves out the vertices on the line itself.
        if (v.x < -1e-3f) {
            ASSERT_FLOAT_EQ(v.y, 0.0f);
        }
        high = std::max(high, v.y);
    }
    EXPECT_GT(high, 1.0f) << "bent along x: the far side stands up";
    // Both the fixture's film and the copy started from this mesh, and neither may have bent it.
    for (const auto& v : authored->vertices) ASSERT_FLOAT_EQ(v.y, 0.0f);
}

}  // namespace

// Compares the settings as a whole. The values are set by hand so that a setting dropped by the
// copy shows up as a difference.
TEST(BendDeformerCopy, TakesEverySetting) {
    engine::Context ctx;
    engine::GameObject& tpl = ctx.templates.CreateObject("film");
    auto& authored = tpl.AddComponent<engine::BendDeformer>();
    authored.angle = 90;
    authored.axis = engine::BendDeformer::Axis::X;
    authored.extent = 2;
    authored.SetTop(0.5f);
    authored.SetBottom(-0.25f);
    const auto* copy = ctx.scene.Instantiate(tpl).GetComponent<engine::BendDeformer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Settings() == authored.Settings());
}
