/*
 * Casts rays at colliders in small scenes and compares the hits with distances, points and normals
 * worked out by hand. Two tables drive the first two tests: a row's function builds or alters one
 * target, then the loop casts a ray at it and checks the outcome. The raycast calls take no scene
 * argument, so each table row and each later test makes its own Context and keeps it alive while
 * it casts. The remaining tests cover the order of hits, the reach of a ray, and templates against
 * their copies.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// Sets world position and angles but local scale. The three agree with local values only while the
// object has no parent, so the parented case below moves its child with SetLocalPosition instead.
void Place(GameObject& go, glm::vec3 position, glm::vec3 euler = {}, glm::vec3 scale = glm::vec3(1.0f)) {
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    go.transform().SetLocalScale(scale);
}

// Leaves sharedMesh unset, so the collider has to find its mesh through the MeshFilter on the same
// object.
Collider& WithMesh(GameObject& go, MeshPtr mesh) {
    go.AddComponent<MeshFilter>().mesh = std::move(mesh);
    return go.AddComponent<MeshCollider>();
}

// A square in the local plane y = z, its front facing local (0, 1, -1).
MeshPtr Slope() {
    // The index order decides the front. For 0, 1, 2 the edges from vertex 0 are (0, 2, 2) and (2,
    // 2, 2), whose cross product is (0, 4, -4); 0, 2, 3 gives the same. Swapping two indices would
    // turn that triangle's back to the ray.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, -1}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
}

// Meets a unit box at the origin on its face z = -0.5, after 4.5 units.
const Ray kAlongZ{{0, 0, -5}, {0, 0, 1}};

// One row of the shape table. build returns the collider it added so that the test can compare its
// address with the hit. Rows with hits = false stop there, because distance, point and normal are
// read only after a hit.
struct ShapeCase {
    const char* name;
    std::function<Collider&(GameObject&)> build;
    Ray ray;
    bool hits;
    float distance = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

const ShapeCase kShapeCases[] = {
    {"box front face",
     [](GameObject& go) -> Collider& { return go.AddComponent<BoxCollider>(); },
     kAlongZ,
     true,
     4.5f,
     {0, 0, -0.5f},
     {0, 0, -1}},
    {"box passed beside",
     [](GameObject& go) -> Collider& { return go.AddComponent<BoxCollider>(); },
     {{0.6f, 0, -5}, {0, 0, 1}},
     false},
    {"box behind the origin",
     [](GameObject& go) -> Collider& { return go.AddComponent<BoxCollider>(); },
     {{0, 0, 5}, {0, 0, 1}},
     false},
    {"box around the origin",
     [](GameObject& go) -> Collider& { return go.AddComponent<BoxCollider>(); },
     {{0, 0, 0}, {0, 0, 1}},
     false},
    // Turned 90 degrees about Y: local Z (scaled 3) lies along world X, local X along world -Z.
    {"box turned and stretched, short side",
     [](GameObject& go) -> Collider& {
         // Local Z runs along world X with half length 1.5, and the centre moves to 0.2 * 3 = 0.6,
         // so the box spans x from -0.9 to 2.1. A ray from x = -5 travels 4.1.
         Place(go, {}, {0, 90, 0}, {1, 1, 3});
         auto& box = go.AddComponent<BoxCollider>();
         box.center = {0, 0, 0.2f};
         return box;
     },
     {{-5, 0, 0}, {1, 0, 0}},
     true,
     4.1f,
     {-0.9f, 0, 0},
     {-1, 0, 0}},
    {"box turned and stretched, long side",
     [](GameObject& go) -> Collider& {
         // The same box from the side: x = 1.2 lies within -0.9 to 2.1, but would miss a box that
         // was not turned, whose half width is 0.5.
         Place(go, {}, {0, 90, 0}, {1, 1, 3});
         auto& box = go.AddComponent<BoxCollider>();
         box.center = {0, 0, 0.2f};
         return box;
     },
     {{1.2f, 0, -5}, {0, 0, 1}},
     true,
     4.5f,
     {1.2f, 0, -0.5f},
     {0, 0, -1}},
    {"box under a moved, scaled parent",
     [](GameObject& go) -> Collider& {
         // The child's local (1, 0, 0) becomes world (2, 0, 10), and its half size becomes 1. The
         // near face is therefore at z = 9, which is 14 from z = -5.
         GameObject& parent = go.scene().CreateObject("parent");
         Place(parent, {0, 0, 10}, {}, glm::vec3(2.0f));
         go.transform().SetParent(&parent.transform(), false);
         go.transform().SetLocalPosition({1, 0, 0});
         return go.AddComponent<BoxCollider>();
     },
     {{2, 0, -5}, {0, 0, 1}},
     true,
     14.0f,
     {2, 0, 9},
     {0, 0, -1}},
    {"sphere off centre",
     [](GameObject& go) -> Collider& {
         // The ray passes 0.6 beside the centre, so it enters sqrt(1 - 0.36) = 0.8 in front of it.
         // With radius 1, the offset (0.6, 0, -0.8) is also the normal.
         Place(go, {3, 0, 0});
         auto& sphere = go.AddComponent<SphereCollider>();
         sphere.radius = 1;
         return sphere;
     },
     {{3.6f, 0, -5}, {0, 0, 1}},
     true,
     4.2f,
     {3.6f, 0, -0.8f},
     {0.6f, 0, -0.8f}},
    {"sphere stays round under uneven scale",
     [](GameObject& go) -> Collider& {
         // The largest scale, 2, applies to the radius in every direction. An ellipsoid would be
         // met at z = -1, after 4 units instead of 3.
         Place(go, {}, {}, {1, 2, 1});
         auto& sphere = go.AddComponent<SphereCollider>();
         sphere.radius = 1;
         return sphere;
     },
     kAlongZ,
     true,
     3.0f,
     {0, 0, -2},
     {0, 0, -1}},
    {"sphere passed above",
     [](GameObject& go) -> Collider& { return go.AddComponent<SphereCollider>(); },
     {{0, 0.6f, -5}, {0, 0, 1}},
     false},
    {"sphere around the origin",
     [](GameObject& go) -> Collider& { return go.AddComponent<SphereCollider>(); },
     {{0, 0, 0}, {0, 0, 1}},
     false},
    {"plane from above",
     [](GameObject& go) -> Collider& {
         auto& plane = go.AddComponent<PlaneCollider>();
         plane.size = {2, 2};
         plane.center = {0, 0.25f, 0};
         return plane;
     },
     {{0.5f, 5, 0.5f}, {0, -1, 0}},
     true,
     4.75f,
     {0.5f, 0.25f, 0.5f},
     {0, 1, 0}},
    {"plane from below faces the ray",
     [](GameObject& go) -> Collider& {
         // A PlaneCollider is hit from both sides and turns its normal against the ray, unlike the
         // one-sided mesh plane further down.
         auto& plane = go.AddComponent<PlaneCollider>();
         plane.size = {2, 2};
         return plane;
     },
     {{0.5f, -5, 0.5f}, {0, 1, 0}},
     true,
     5.0f,
     {0.5f, 0, 0.5f},
     {0, -1, 0}},
    {"plane outside its rectangle",
     [](GameObject& go) -> Collider& {
         auto& plane = go.AddComponent<PlaneCollider>();
         plane.size = {2, 2};
         return plane;
     },
     {{1.5f, 5, 0}, {0, -1, 0}},
     false},
    // Turned -90 about X: local up points to world -Z, local Z to world +Y; X scaled 2.
    {"plane stood up and stretched",
     [](GameObject& go) -> Collider& {
         // The X scale widens the half size to 2, so x = 1.8 hits where an unscaled plane would
         // end at 1. World y = 0.5 is measured along local Z.
         Place(go, {}, {-90, 0, 0}, {2, 1, 1});
         auto& plane = go.AddComponent<PlaneCollider>();
         plane.size = {2, 2};
         return plane;
     },
     {{1.8f, 0.5f, -5}, {0, 0, 1}},
     true,
     5.0f,
     {1.8f, 0.5f, 0},
     {0, 0, -1}},
    {"plane flattened to zero height",
     [](GameObject& go) -> Collider& {
         // A zero scale makes the local-to-world matrix singular, so it has no inverse to carry
         // the ray into local space. The plane is flat along Y anyway and must still be hit, with
         // a usable normal.
         Place(go, {}, {}, {1, 0, 1});
         return go.AddComponent<PlaneCollider>();
     },
     {{0.3f, 5, 0.3f}, {0, -1, 0}},
     true,
     5.0f,
     {0.3f, 0, 0.3f},
     {0, 1, 0}},
    {"mesh front face",
     [](GameObject& go) -> Collider& { return WithMesh(go, Mesh::Box(glm::vec3(1.0f))); },
     {{0.2f, 0.1f, -5}, {0, 0, 1}},
     true,
     4.5f,
     {0.2f, 0.1f, -0.5f},
     {0, 0, -1}},
    {"mesh seen from inside shows only back faces",
     [](GameObject& go) -> Collider& { return WithMesh(go, Mesh::Box(glm::vec3(1.0f))); },
     {{0, 0, 0}, {0, 0, 1}},
     false},
    {"mesh plane from above",
     [](GameObject& go) -> Collider& { return WithMesh(go, Mesh::Plane(2, 2)); },
     {{0.3f, 5, -0.4f}, {0, -1, 0}},
     true,
     5.0f,
     {0.3f, 0, -0.4f},
     {0, 1, 0}},
    {"mesh plane from below is its back",
     [](GameObject& go) -> Collider& { return WithMesh(go, Mesh::Plane(2, 2)); },
     {{0.3f, -5, -0.4f}, {0, 1, 0}},
     false},
    {"mesh scaled and mirrored keeps its front",
     [](GameObject& go) -> Collider& {
         // Mirroring one axis reverses the winding of the triangles in world space. The hit must
         // still be the near face at z = -1, not the far one.
         Place(go, {}, {}, {-2, 2, 2});
         return WithMesh(go, Mesh::Box(glm::vec3(1.0f)));
     },
     {{0.5f, 0, -5}, {0, 0, 1}},
     true,
     4.0f,
     {0.5f, 0, -1},
     {0, 0, -1}},
    // Stretched along Y the slope becomes y = 2z, whose normal is (0, 1, -2) / sqrt 5.
    {"mesh slope stretched keeps its normal square to the surface",
     [](GameObject& go) -> Collider& {
         // The normal is divided by the scale, not multiplied: (0, 1, -1) becomes (0, 0.5, -1),
         // which normalises to the expected values. Multiplying would give (0, 2, -1), which is
         // not square to the stretched slope.
         Place(go, {}, {}, {1, 2, 1});
         return WithMesh(go, Slope());
     },
     {{0.2f, 0, -5}, {0, 0, 1}},
     true,
     5.0f,
     {0.2f, 0, 0},
     {0, 0.4472136f, -0.8944272f}},
    {"mesh given directly, without a filter",
     [](GameObject& go) -> Collider& {
         auto& collider = go.AddComponent<MeshCollider>();
         collider.sharedMesh = Mesh::Box(glm::vec3(1.0f));
         return collider;
     },
     kAlongZ,
     true,
     4.5f,
     {0, 0, -0.5f},
     {0, 0, -1}},
    {"mesh collider with no mesh",
     [](GameObject& go) -> Collider& { return go.AddComponent<MeshCollider>(); }, kAlongZ, false},
};

TEST(RaycastTest, MeetsEachShapeWhereItLies) {
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.name);
        Context ctx;
        GameObject& go = ctx.scene.CreateObject("target");
        Collider& collider = c.build(go);
        RaycastHit hit;
        // A mismatch ends the whole test, so later rows do not run; the fields of hit mean nothing
        // if the outcome is wrong.
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, kEps);
        ExpectNear(hit.point, c.point, "point");
        ExpectNear(hit.normal, c.normal, "normal");
        EXPECT_EQ(hit.collider, &collider);
        EXPECT_EQ(hit.gameObject, &go);
        EXPECT_EQ(hit.transform, &go.transform());
    }
}

// One row of the visibility table. change runs after the target has its BoxCollider, and layerMask
// has one bit per layer, as in 1 << 5 for layer 5.
struct VisibilityCase {
    const char* name;
    std::function<void(Context&, GameObject&, Collider&)> change;
    int layerMask;
    bool seen;
};

const VisibilityCase kVisibilityCases[] = {
    {"default layer", [](Context&, GameObject&, Collider&) {}, Physics::DefaultRaycastLayers, true},
    {"Ignore Raycast layer",
     [](Context&, GameObject& go, Collider&) { go.layer = Physics::IgnoreRaycastLayer; },
     Physics::DefaultRaycastLayers, false},
    {"Ignore Raycast layer asked for by name",
     [](Context&, GameObject& go, Collider&) { go.layer = Physics::IgnoreRaycastLayer; },
     1 << Physics::IgnoreRaycastLayer, true},
    {"layer left out of the mask", [](Context&, GameObject& go, Collider&) { go.layer = 5; }, ~(1 << 5),
     false},
    {"inactive object", [](Context&, GameObject& go, Collider&) { go.SetActive(false); },
     Physics::DefaultRaycastLayers, false},
    {"inactive parent",
     [](Context& ctx, GameObject& go, Collider&) {
         GameObject& parent = ctx.scene.CreateObject("parent");
         go.transform().SetParent(&parent.transform());
         parent.SetActive(false);
     },
     Physics::DefaultRaycastLayers, false},
    {"disabled collider", [](Context&, GameObject&, Collider& c) { c.SetEnabled(false); },
     Physics::DefaultRaycastLayers, false},
    {"destroyed collider",
     [](Context& ctx, GameObject&, Collider& c) {
         // A frame is run before the cast, so the row checks the state once the destruction has
         // been carried out, not the time between the call and that frame.
         ctx.scene.Destroy(c);
         ctx.RunFrames(1);
     },
     Physics::DefaultRaycastLayers, false},
    {"destroyed object",
     [](Context& ctx, GameObject& go, Collider&) {
         ctx.scene.Destroy(go);
         ctx.RunFrames(1);
     },
     Physics::DefaultRaycastLayers, false},
};

// The target is a unit box in the path of kAlongZ in each row, so a miss can come only from the
// change or the mask. Raycast and RaycastAll must agree on it.
TEST(RaycastTest, SeesOnlyEnabledCollidersOfActiveObjectsOnAskedLayers) {
    for (const VisibilityCase& c : kVisibilityCases) {
        SCOPED_TRACE(c.name);
        Context ctx;
        GameObject& go = ctx.scene.CreateObject("target");
        c.change(ctx, go, go.AddComponent<BoxCollider>());
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(kAlongZ, hit, Physics::Infinity, c.layerMask), c.seen);
        EXPECT_EQ(Physics::RaycastAll(kAlongZ, Physics::Infinity, c.layerMask).size(), c.seen ? 1u : 0u);
    }
}

// The boxes at z = 0 and z = 3 have near faces at -0.5 and 2.5, so the distances are 4.5 and 7.5.
// Making them in both orders shows that distance decides, not the order of creation.
TEST(RaycastTest, NearestOfTwoWinsInEitherCreationOrder) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        Context ctx;
        auto make = [&](const char* name, float z) -> GameObject& {
            GameObject& go = ctx.scene.CreateObject(name);
            Place(go, {0, 0, z});
            go.AddComponent<BoxCollider>();
            return go;
        };
        GameObject* near = nullptr;
        GameObject* far = nullptr;
        if (nearFirst) {
            near = &make("near", 0);
            far = &make("far", 3);
        } else {
            far = &make("far", 3);
            near = &make("near", 0);
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
        EXPECT_EQ(hit.gameObject, near);
        EXPECT_NEAR(hit.distance, 4.5f, kEps);

        // RaycastAll is expected to return nearest first. The size is asserted before indexing,
        // since a shorter result would be read out of bounds.
        const auto all = Physics::RaycastAll(kAlongZ);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].gameObject, near);
        EXPECT_EQ(all[1].gameObject, far);
        EXPECT_NEAR(all[1].distance, 7.5f, kEps);

        EXPECT_FALSE(Physics::Raycast(kAlongZ, hit, 4.0f)) << "both lie beyond the reach";
        // A reach of 5 lies between 4.5 and 7.5, so only the near box counts.
        EXPECT_EQ(Physics::RaycastAll(kAlongZ, 5.0f).size(), 1u);
    }
}

TEST(RaycastTest, TemplatesAreNeverHitButTheirCopiesAre) {
    Context ctx;
    GameObject& original = ctx.templates.CreateObject("pen");
    original.AddComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit));

    // No frame is run between Instantiate and the cast, so the copied collider must be found at
    // once.
    GameObject& copy = ctx.scene.Instantiate(original);
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit)) << "a copy is hit in the frame it is made";
    EXPECT_EQ(hit.gameObject, &copy);
}

}  // namespace
