/*
 * Runs small object trees through a real context to pin down lifetimes, hooks, copying, transforms
 * and routines. Probe components append their hook calls to a per-test list through a global
 * pointer, so order can be compared as plain text. Handles are read before and after frames,
 * because a plain destroy takes effect when a frame ends. Copies are made from templates into the
 * scene, where references must be remapped. The transform and routine tests need no event list and
 * use a context of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"

using namespace engine;

namespace {

std::vector<std::string>* gEvents = nullptr;  // where Probe hooks report, set per test

// Reports its lifecycle hooks under the object's name and holds two handles, one to a transform
// and one to another probe, for the copy tests.
struct Probe final : ComponentOf<Probe> {
    Handle<Transform> target;  // a reference the copy pass must remap
    Handle<Probe> other;
    // Presents both handles to the visitor, which is how a copy gets to rewrite them. A handle
    // left out here would not be offered for remapping.
    void VisitReferences(ReferenceVisitor& v) override {
        v.Visit(target);
        v.Visit(other);
    }
    void OnCreate() override { Record("create"); }
    void OnStart() override { Record("start"); }
    void OnUpdate(float) override { Record("update"); }
    void OnDestroy() override { Record("destroy"); }
    void Record(const char* what) {
        // The object's name is read here even for the destroy event, so the object must still be
        // usable when that hook runs.
        if (gEvents) gEvents->push_back(gameObject().name + ":" + what);
    }
};

// Hooks of Probe report into `ev`; the context is made after it and goes first.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() { gEvents = &ev; }
    // Runs before the members are destroyed, so destroy hooks fired while the context goes down
    // are not recorded.
    ~SceneTest() override { gEvents = nullptr; }
    std::vector<std::string> ev;
    Context ctx;
};

TEST_F(SceneTest, HandleReadsEmptyOnceTargetIsDestroyed) {
    GameObject& go = ctx.scene.CreateObject("a");
    Probe& p = go.AddComponent<Probe>();
    Handle<GameObject> hgo(&go);
    Handle<Probe> hp(&p);
    ctx.scene.Destroy(go);
    EXPECT_TRUE(hgo) << "destroy applies at the end of the frame";
    ctx.RunFrames(1);
    EXPECT_FALSE(hgo);
    // Destroying the object took its component along, and the component's handle empties too.
    EXPECT_FALSE(hp);
    EXPECT_EQ(hp.Get(), nullptr);
}

TEST_F(SceneTest, DestroyedComponentCountsAsNoneAndSlotReuseDoesNotRevive) {
    GameObject& go = ctx.scene.CreateObject("a");
    Handle<Probe> hp(&go.AddComponent<Probe>());
    // Removes the component and leaves its object alive, which is why the object can still be
    // asked for it afterwards.
    ctx.scene.Destroy(*hp);
    ctx.RunFrames(1);
    EXPECT_FALSE(hp);
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
    // New objects may take the freed slot; the old handle must stay empty.
    for (int i = 0; i < 8; ++i) ctx.scene.CreateObject("filler").AddComponent<Probe>();
    EXPECT_FALSE(hp);
}

TEST_F(SceneTest, HooksRunInOrderAndDelayedDestroyWaitsScaledTime) {
    GameObject& go = ctx.scene.CreateObject("a");
    go.AddComponent<Probe>();
    // The create hook has already run when AddComponent returns, with no frame stepped. Start
    // waits for the first frame and shares it with the first update.
    EXPECT_EQ(ev, (std::vector<std::string>{"a:create"}));
    ctx.RunFrames(2);
    EXPECT_EQ(ev, (std::vector<std::string>{"a:create", "a:start", "a:update", "a:update"}));
    ev.clear();
    ctx.scene.Destroy(go, 0.5f);
    // The two counts bracket the delay. With a step of 1/60 s, 29 frames make about 0.483 s, short
    // of 0.5, and 31 make about 0.517 s, past it.
    ctx.RunFrames(29);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:destroy"), 0);
    ctx.RunFrames(2);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:destroy"), 1);
}

TEST_F(SceneTest, InactiveObjectsAreNotSteppedAndLoadFreshKeepsPersistentOnes) {
    GameObject& parent = ctx.scene.CreateObject("p");
    GameObject& child = ctx.scene.CreateObject("c", &parent.transform());
    child.AddComponent<Probe>();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    ctx.RunFrames(3);
    // The create hook ran while the parent was still active. Start and update are held back
    // although the child itself was never switched off.
    EXPECT_EQ(ev, (std::vector<std::string>{"c:create"}));
    GameObject& keep = ctx.scene.CreateObject("keep");
    keep.SetPersistent(true);
    Handle<GameObject> hk(&keep), hc(&child);
    // No frame runs between this call and the checks, so the child's handle must be empty as soon
    // as it returns.
    ctx.scene.LoadFresh();
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hc);
}

TEST_F(SceneTest, CopyReferencesPointIntoTheCopyAndOutsideOnesStay) {
    GameObject& outside = ctx.scene.CreateObject("outside");
    GameObject& root = ctx.templates.CreateObject("pen");
    GameObject& tip = ctx.templates.CreateObject("tip", &root.transform());
    tip.transform().SetLocalPosition({0, 1, 0});
    Probe& rp = root.AddComponent<Probe>();
    Probe& tp = tip.AddComponent<Probe>();
    rp.target = &tip.transform();
    rp.other = &tp;
    // This target lies outside the template's tree, so it has no counterpart in the copy and must
    // be carried over as it is.
    tp.target = &outside.transform();
    EXPECT_TRUE(ev.empty()) << "templates run no hooks";

    GameObject& copy = ctx.scene.Instantiate(root);
    Probe* cp = copy.GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    Transform* ctip = copy.transform().Find("tip");
    ASSERT_NE(ctip, nullptr);
    // Compared with the tip found under the copy. Pointing at the template's tip would also be a
    // non-null answer, but the wrong one.
    EXPECT_EQ(cp->target.Get(), ctip);
    EXPECT_EQ(cp->other.Get(), ctip->gameObject().GetComponent<Probe>());
    EXPECT_EQ(ctip->gameObject().GetComponent<Probe>()->target.Get(), &outside.transform());
    EXPECT_EQ(copy.name, "pen");
    // The copies do run their create hooks, the root before its child.
    EXPECT_EQ(ev, (std::vector<std::string>{"pen:create", "tip:create"}));
    EXPECT_FLOAT_EQ(ctip->Position().y, 1.0f);
}

TEST(Transform, EulerConventionAndReparenting) {
    Context ctx;
    GameObject& cam = ctx.scene.CreateObject("cam");
    cam.transform().SetEulerAngles({60, 0, 0});
    // At a pitch of 60 degrees, forward is about (0, -0.866, 0.5), which is what the two bounds
    // below allow for.
    const glm::vec3 f = cam.transform().Forward();
    EXPECT_LT(f.y, -0.8f) << "a camera at (60, 0, 0) looks down";
    EXPECT_GT(f.z, 0.4f);
    const glm::vec3 e = cam.transform().EulerAngles();
    EXPECT_NEAR(e.x, 60, 1e-3);
    // Each angle lies outside 0 to 360 before it is stored. Reading back must give values in that
    // range, with 360 itself excluded.
    cam.transform().SetEulerAngles({-90, 370, -10});
    const glm::vec3 back = cam.transform().EulerAngles();
    for (float a : {back.x, back.y, back.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // Rotated vectors are compared, not the angles, since different angle triples can describe the
    // same rotation.
    const glm::vec3 roundTrip = EulerToQuat({30, 200, 45}) * glm::vec3(1, 2, 3);
    const glm::vec3 viaEuler = EulerToQuat(QuatToEuler(EulerToQuat({30, 200, 45}))) * glm::vec3(1, 2, 3);
    EXPECT_NEAR(glm::length(roundTrip - viaEuler), 0, 1e-4);

    GameObject& parent = ctx.scene.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    parent.transform().SetEulerAngles({0, 90, 0});
    GameObject& child = ctx.scene.CreateObject("child");
    child.transform().SetPosition({1, 2, 3});
    // With true the world pose is kept: under a parent scaled by 2, the child still measures 1 in
    // world scale.
    child.transform().SetParent(&parent.transform(), true);
    EXPECT_NEAR(glm::length(child.transform().Position() - glm::vec3(1, 2, 3)), 0, 1e-4);
    EXPECT_NEAR(child.transform().LossyScale().x, 1, 1e-4);
    GameObject& other = ctx.scene.CreateObject("other");
    other.transform().SetLocalPosition({1, 0, 0});
    // With false the local values are kept and the world pose follows the parent. (1, 0, 0) is
    // scaled to (2, 0, 0), turned 90 degrees about y to (0, 0, -2), then moved by (10, 0, 0) to
    // (10, 0, -2).
    other.transform().SetParent(&parent.transform(), false);
    EXPECT_NEAR(glm::length(other.transform().LocalPosition() - glm::vec3(1, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::length(other.transform().Position() - glm::vec3(10, 0, -2)), 0, 1e-4);
    ctx.scene.CreateObject("b", &child.transform());
    // A slash steps down one level, and a path with no match gives null.
    EXPECT_NE(parent.transform().Find("child/b"), nullptr);
    EXPECT_EQ(parent.transform().Find("child/zz"), nullptr);
    EXPECT_EQ(parent.transform().GetChild(1), &other.transform());
}

// Notes the frame count at the start and after each of its two waits, so the number of marks tells
// how far the routine has come.
struct Waiter final : ComponentOf<Waiter> {
    std::vector<std::int64_t> marks;
    Routine Run() {
        marks.push_back(Context::Current().time.frameCount);
        co_await NextFrame{};
        marks.push_back(Context::Current().time.frameCount);
        co_await WaitSeconds{1.0f};
        marks.push_back(Context::Current().time.frameCount);
    }
};

TEST(Routines, WaitInScaledTimeAndStopWithTheirOwner) {
    Context ctx;
    GameObject& go = ctx.scene.CreateObject("w");
    Waiter& w = go.AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    // The routine runs up to its first wait inside StartRoutine, before any frame has passed.
    EXPECT_EQ(w.marks, (std::vector<std::int64_t>{0}));
    ctx.RunFrames(1);
    EXPECT_EQ(w.marks.size(), 2u);
    ctx.time.timeScale = 0;
    // Frames still go by here, but no scaled time does, so the one-second wait makes no progress.
    ctx.RunFrames(200);
    EXPECT_EQ(w.marks.size(), 2u) << "time scale 0 freezes waits";
    ctx.time.timeScale = 1;
    // At 1/60 s a frame, 59 frames stay just under the second and 61 go past it. The 200 frozen
    // frames must not have counted.
    ctx.RunFrames(59);
    EXPECT_EQ(w.marks.size(), 2u);
    ctx.RunFrames(2);
    EXPECT_EQ(w.marks.size(), 3u);

    Waiter& w2 = ctx.scene.CreateObject("w2").AddComponent<Waiter>();
    w2.StartRoutine(w2.Run());
    // The object is active again before any frame runs, so the routine must be dropped by the
    // deactivation itself and not by a later check.
    w2.gameObject().SetActive(false);
    w2.gameObject().SetActive(true);
    ctx.RunFrames(100);
    EXPECT_EQ(w2.marks.size(), 1u) << "deactivation stops the routine for good";
    // Nothing is left over: the first routine ran to its end and the second was stopped.
    EXPECT_EQ(ctx.routines.Count(), 0u);
}

}  // namespace
