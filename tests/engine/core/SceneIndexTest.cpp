// The scene's indexes (tags, types, activity cache, per-frame lists) must answer what a walk would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"

using namespace engine;

namespace {

// Where Stepper hooks report. While it is null they record nothing.
std::vector<std::string>* gSteps = nullptr;

// Logs starts and updates under the object's name, so one list shows the order both across objects
// and between the two hooks.
struct Stepper final : ComponentOf<Stepper> {
    void OnStart() override {
        if (gSteps) gSteps->push_back(gameObject().name + ":start");
    }
    void OnUpdate(float) override {
        if (gSteps) gSteps->push_back(gameObject().name + ":update");
    }
};
struct Quiet final : ComponentOf<Quiet> {};

// The destructor clears the global pointer before the members go, so no hook can report into a
// dead list while the context is torn down. The list is also declared before the context and
// therefore outlives it.
class SceneIndexTest : public ::testing::Test {
protected:
    SceneIndexTest() { gSteps = &steps; }
    ~SceneIndexTest() override { gSteps = nullptr; }
    std::vector<std::string> steps;
    Context ctx;
};

TEST_F(SceneIndexTest, ActivityFollowsAncestorsAndParentChanges) {
    GameObject& root = ctx.scene.CreateObject("root");
    GameObject& mid = ctx.scene.CreateObject("mid", &root.transform());
    GameObject& leaf = ctx.scene.CreateObject("leaf", &mid.transform());
    GameObject& other = ctx.scene.CreateObject("other");
    // Asking once before any change matters: the later answers must then replace a stored value,
    // not just compute a first one.
    EXPECT_TRUE(leaf.ActiveInHierarchy());  // cached from here on

    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_FALSE(mid.ActiveInHierarchy());
    // The new parent is active, so the answer must flip although the leaf's own flag was not
    // touched.
    leaf.transform().SetParent(&other.transform());
    EXPECT_TRUE(leaf.ActiveInHierarchy()) << "moved out from under the inactive root";
    other.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // The leaf goes back while root is still inactive. Switching root on must then reach it two
    // levels down, through mid.
    leaf.transform().SetParent(&mid.transform());
    root.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // Switching off the middle object affects what is below it and leaves root active.
    mid.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveInHierarchy());
}

TEST_F(SceneIndexTest, TagIndexFollowsRetagsDestructionsAndCreationOrder) {
    // The names run against the order of creation: "late" is created first and so comes first in
    // the lookups.
    GameObject& late = ctx.scene.CreateObject("late");
    GameObject& early = ctx.scene.CreateObject("early");
    late.tag = "Player";
    early.tag = "Player";
    // Creation order, not tagging order.
    EXPECT_EQ(ctx.scene.FindWithTag("Player"), &late);
    ASSERT_EQ(ctx.scene.FindAllWithTag("Player").size(), 2u);
    EXPECT_EQ(ctx.scene.FindAllWithTag("Player")[1], &early);

    late.SetActive(false);
    EXPECT_EQ(ctx.scene.FindWithTag("Player"), &early) << "inactive objects are not found";
    early.tag = "Untagged";
    // Two different reasons give this null: early no longer has the tag, and late still has it but
    // is inactive.
    EXPECT_EQ(ctx.scene.FindWithTag("Player"), nullptr);
    EXPECT_EQ(ctx.scene.FindWithTag("Untagged"), &early);
    EXPECT_TRUE(early.tag == "Untagged");

    // Switched on again before it is destroyed, so that the empty list below comes from the
    // destruction and not from inactivity.
    late.SetActive(true);
    ctx.scene.Destroy(late);
    // Destruction is applied by the frame, so the index is read after it.
    ctx.RunFrames(1);
    EXPECT_TRUE(ctx.scene.ObjectsWithTag("Player").empty());

    // A copy keeps the tag and joins the index.
    GameObject& tpl = ctx.templates.CreateObject("tpl");
    tpl.tag = "Enemy";
    GameObject& copy = ctx.scene.Instantiate(tpl);
    EXPECT_EQ(ctx.scene.FindWithTag("Enemy"), &copy);
    // The scene and the templates keep separate tag indexes. The copy joins the scene's and leaves
    // a single entry in the templates'.
    EXPECT_EQ(ctx.templates.ObjectsWithTag("Enemy").size(), 1u);
}

TEST_F(SceneIndexTest, TypeIndexSeesLateComponentsAndForgetsDestroyedOnes) {
    GameObject& a = ctx.scene.CreateObject("a");
    GameObject& b = ctx.scene.CreateObject("b");
    ctx.RunFrames(1);
    Quiet& onB = b.AddComponent<Quiet>();
    Quiet& onA = a.AddComponent<Quiet>();  // added later, but its object is older
    // The lookup follows the age of the objects, not of the components: a was created before b, so
    // its component is first although it was added second.
    EXPECT_EQ(ctx.scene.FindComponent<Quiet>(), &onA);
    EXPECT_EQ(ctx.scene.FindComponents<Quiet>(), (std::vector<Quiet*>{&onA, &onB}));

    int visited = 0;
    onB.SetEnabled(false);
    // Of the two components, onB is disabled, which leaves onA as the one visit.
    ctx.scene.ForEachActive<Quiet>([&](Quiet&) { ++visited; });
    EXPECT_EQ(visited, 1) << "disabled ones are skipped";

    // Destroys the component alone, and its object a stays. Further down, destroying object b must
    // take its component out of the index as well.
    ctx.scene.Destroy(onA);
    ctx.RunFrames(1);
    EXPECT_EQ(ctx.scene.FindComponent<Quiet>(), &onB);
    EXPECT_EQ(ctx.scene.ComponentsOfType(TypeKeyOf<Quiet>()).size(), 1u);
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
    // Uses up the start of second, so the next frame can show a start for first alone. The sleeper
    // is inactive and gets neither hook.
    ctx.RunFrames(1);
    first.AddComponent<Stepper>();  // an older object's new component steps before the newer object's
    steps.clear();
    ctx.RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"first:start", "first:update", "second:update"}));

    steps.clear();
    sleeper.SetActive(true);
    // The waiting start comes before all the updates of the frame, even those of older objects, so
    // starts are a separate pass. The sleeper then updates last, in its place by creation.
    ctx.RunFrames(1);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"sleeper:start", "first:update", "second:update", "sleeper:update"}));
}

}  // namespace
