// The scene's indexes (tags, types, activity cache, per-frame lists) must answer what a walk would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"

using namespace engine;

namespace {

// Lets components, which the scene creates without arguments, reach the log of the running test.
// It is null outside a test, and then Stepper records nothing.
std::vector<std::string>* gSteps = nullptr;

// Logs its object's name with the call it received, so one list shows both which components ran
// and how starts and updates interleave.
struct Stepper final : ComponentOf<Stepper> {
    void OnStart() override {
        if (gSteps) gSteps->push_back(gameObject().name + ":start");
    }
    void OnUpdate(float) override {
        if (gSteps) gSteps->push_back(gameObject().name + ":update");
    }
};
// Has no start or update of its own, so it can fill the type index without adding entries to the
// step log.
struct Quiet final : ComponentOf<Quiet> {};

class SceneIndexTest : public ::testing::Test {
protected:
    SceneIndexTest() { gSteps = &steps; }
    // Runs before the members are destroyed, so the context is torn down with the log pointer
    // already cleared.
    ~SceneIndexTest() override { gSteps = nullptr; }
    std::vector<std::string> steps;
    Context ctx;
};

TEST_F(SceneIndexTest, ActivityFollowsAncestorsAndParentChanges) {
    GameObject& root = ctx.scene.CreateObject("root");
    GameObject& mid = ctx.scene.CreateObject("mid", &root.transform());
    GameObject& leaf = ctx.scene.CreateObject("leaf", &mid.transform());
    GameObject& other = ctx.scene.CreateObject("other");
    // Asking once fills the cache; each change below must then invalidate it, or a stale answer is
    // returned.
    EXPECT_TRUE(leaf.ActiveInHierarchy());  // cached from here on

    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_FALSE(mid.ActiveInHierarchy());
    // Nothing on the leaf itself was toggled: its activity changes only because its chain of
    // parents did.
    leaf.transform().SetParent(&other.transform());
    EXPECT_TRUE(leaf.ActiveInHierarchy()) << "moved out from under the inactive root";
    other.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Put back while the root is still inactive, so the activation that follows has to reach the
    // leaf through mid, two levels down.
    leaf.transform().SetParent(&mid.transform());
    root.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    mid.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveInHierarchy());
}

TEST_F(SceneIndexTest, TagIndexFollowsRetagsDestructionsAndCreationOrder) {
    GameObject& late = ctx.scene.CreateObject("late");
    GameObject& early = ctx.scene.CreateObject("early");
    late.tag = "Player";
    early.tag = "Player";
    // Creation order, not tagging order.
    EXPECT_EQ(ctx.scene.FindWithTag("Player"), &late);
    ASSERT_EQ(ctx.scene.FindAllWithTag("Player").size(), 2u);
    EXPECT_EQ(ctx.scene.FindAllWithTag("Player")[1], &early);

    // The late object keeps its tag while inactive, so the search must pass over it and go on to
    // the next match.
    late.SetActive(false);
    EXPECT_EQ(ctx.scene.FindWithTag("Player"), &early) << "inactive objects are not found";
    // Now the only object tagged Player is the inactive one, so the search gives null although the
    // tag is still in use.
    early.tag = "Untagged";
    EXPECT_EQ(ctx.scene.FindWithTag("Player"), nullptr);
    EXPECT_EQ(ctx.scene.FindWithTag("Untagged"), &early);
    EXPECT_TRUE(early.tag == "Untagged");

    // Made active again first, so that the empty list below can only come from the destruction.
    // The frame in between lets that destruction be carried out before the index is read.
    late.SetActive(true);
    ctx.scene.Destroy(late);
    ctx.RunFrames(1);
    EXPECT_TRUE(ctx.scene.ObjectsWithTag("Player").empty());

    // A copy keeps the tag and joins the index.
    GameObject& tpl = ctx.templates.CreateObject("tpl");
    // Templates live in a scene of their own with a separate tag index. The copy must be found in
    // the main scene, while the template scene still lists just the original.
    tpl.tag = "Enemy";
    GameObject& copy = ctx.scene.Instantiate(tpl);
    EXPECT_EQ(ctx.scene.FindWithTag("Enemy"), &copy);
    EXPECT_EQ(ctx.templates.ObjectsWithTag("Enemy").size(), 1u);
}

TEST_F(SceneIndexTest, TypeIndexSeesLateComponentsAndForgetsDestroyedOnes) {
    GameObject& a = ctx.scene.CreateObject("a");
    GameObject& b = ctx.scene.CreateObject("b");
    ctx.RunFrames(1);
    Quiet& onB = b.AddComponent<Quiet>();
    Quiet& onA = a.AddComponent<Quiet>();  // added later, but its object is older
    EXPECT_EQ(ctx.scene.FindComponent<Quiet>(), &onA);
    EXPECT_EQ(ctx.scene.FindComponents<Quiet>(), (std::vector<Quiet*>{&onA, &onB}));

    int visited = 0;
    // Only onB is disabled, so the walk over active components should reach onA alone.
    onB.SetEnabled(false);
    ctx.scene.ForEachActive<Quiet>([&](Quiet&) { ++visited; });
    EXPECT_EQ(visited, 1) << "disabled ones are skipped";

    // Destroys the component and leaves its object in place, so the index must drop single
    // components and not only whole objects.
    ctx.scene.Destroy(onA);
    ctx.RunFrames(1);
    // onB is still disabled here, so FindComponent and ComponentsOfType report disabled
    // components, unlike ForEachActive.
    EXPECT_EQ(ctx.scene.FindComponent<Quiet>(), &onB);
    EXPECT_EQ(ctx.scene.ComponentsOfType(TypeKeyOf<Quiet>()).size(), 1u);
    // Destroying the object must take its component out of the type index too.
    ctx.scene.Destroy(b);
    ctx.RunFrames(1);
    EXPECT_EQ(ctx.scene.FindComponent<Quiet>(), nullptr);
    EXPECT_TRUE(ctx.scene.ComponentsOfType(TypeKeyOf<Quiet>()).empty());
}

TEST_F(SceneIndexTest, StartsAndStepsInCreationOrderAndWaitsForInactiveOnes) {
    GameObject& first = ctx.scene.CreateObject("first");
    GameObject& second = ctx.scene.CreateObject("second");
    GameObject& sleeper = ctx.scene.CreateObject("sleeper");
    sleeper.SetActive(false);
    second.AddComponent<Stepper>();
    sleeper.AddComponent<Stepper>();
    first.AddComponent<Quiet>();
    // Uses up the start of the second object, so that in the next frame only the newly added
    // component on the first one starts.
    ctx.RunFrames(1);
    first.AddComponent<Stepper>();  // an older object's new component steps before the newer object's
    steps.clear();
    ctx.RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"first:start", "first:update", "second:update"}));

    steps.clear();
    sleeper.SetActive(true);
    ctx.RunFrames(1);
    // Pending starts run before the updates of the frame: the sleeper starts ahead of everything,
    // then updates last because it was created last.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"sleeper:start", "first:update", "second:update", "sleeper:update"}));
}

// However a component is kept out of the frame (an inactive ancestor, its own object inactive, disabled),
// the start and step passes do not keep looking at it, and it joins again once it is live.
TEST_F(SceneIndexTest, FramePassesLookOnlyAtLiveComponents) {
    struct Case {
        const char* name;
        // Called with true to hide and with false to undo it. Each case uses only the argument it
        // needs; the shelf case therefore sets the same parent once per child, and the repeats
        // must do no harm.
        void (*hide)(GameObject& shelf, GameObject& object, Stepper& stepper, bool hidden);
    };
    const Case cases[] = {
        {"inactive ancestor", [](GameObject& shelf, GameObject&, Stepper&, bool h) { shelf.SetActive(!h); }},
        {"inactive object", [](GameObject&, GameObject& o, Stepper&, bool h) { o.SetActive(!h); }},
        {"disabled", [](GameObject&, GameObject&, Stepper& s, bool h) { s.SetEnabled(!h); }},
    };
    constexpr int Hidden = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& shelf = ctx.scene.CreateObject("shelf");
        std::vector<std::pair<GameObject*, Stepper*>> hidden;
        for (int i = 0; i < Hidden; ++i) {
            GameObject& o = ctx.scene.CreateObject("hidden", &shelf.transform());
            hidden.emplace_back(&o, &o.AddComponent<Stepper>());
        }
        ctx.scene.CreateObject("seen").AddComponent<Stepper>();
        ctx.scene.CreateObject("seen too").AddComponent<Stepper>();
        // Hidden before any frame has run, so these components are still waiting for their start.
        for (auto& [o, s] : hidden) c.hide(shelf, *o, *s, true);
        ctx.RunFrames(2);
        // Two steppers are live and two frames have run, so a value of 2 is the count for one
        // frame and not a running total. Visiting the hidden ones as well would give 52.
        EXPECT_EQ(ctx.scene.StepVisits(), 2u) << "never started while hidden";

        steps.clear();
        for (auto& [o, s] : hidden) c.hide(shelf, *o, *s, false);
        ctx.RunFrames(1);
        // All 50 must both start and update in the first frame after they are shown.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "hidden:start"), Hidden);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "hidden:update"), Hidden);

        // The second round hides components that have already started, so they now have to leave
        // the update pass instead of the start pass.
        for (auto& [o, s] : hidden) c.hide(shelf, *o, *s, true);
        ctx.RunFrames(2);
        EXPECT_EQ(ctx.scene.StepVisits(), 2u) << "started, then hidden";
        steps.clear();
        for (auto& [o, s] : hidden) c.hide(shelf, *o, *s, false);
        ctx.RunFrames(1);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "hidden:update"), Hidden) << "back in the frame";
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "hidden:start"), 0) << "started only once";
        // Removes this case's objects, so the next case again has exactly two visible steppers to
        // count.
        ctx.scene.Clear();
    }
}

// A component under an inactive parent joins the frame when its object is moved out from under it.
TEST_F(SceneIndexTest, MovedOutOfAnInactiveTreeItStartsAndSteps) {
    GameObject& closed = ctx.scene.CreateObject("closed");
    closed.SetActive(false);
    GameObject& open = ctx.scene.CreateObject("open");
    GameObject& moved = ctx.scene.CreateObject("moved", &closed.transform());
    moved.AddComponent<Stepper>();
    ctx.RunFrames(2);
    EXPECT_TRUE(steps.empty());
    // The object and its component were never toggled; the change of parent alone must bring the
    // component into the frame.
    moved.transform().SetParent(&open.transform());
    ctx.RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"moved:start", "moved:update"}));
    steps.clear();
    moved.transform().SetParent(&closed.transform());
    ctx.RunFrames(2);
    EXPECT_TRUE(steps.empty());
    // This is the only component in the scene that steps, so once it is back under the inactive
    // parent nothing is left to visit.
    EXPECT_EQ(ctx.scene.StepVisits(), 0u);
}

}  // namespace
