/*
 * Exercises an object pool that hands out copies of a template and takes them back for reuse, with
 * the waiting objects queued by name. Instantiate reuses a waiting inactive object or makes a
 * copy, while Destory switches the object off, parks it under a holder below the "[ObjectPool]"
 * root and queues it. Pool, scene and templates belong to one engine context, so the table test
 * opens a new context per case. Pooled logs its callbacks to show the order of placing, waking and
 * recycling, and Uncopyable forces the failing copy path.
 */
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/manager/IObjectPoolAction.h"
#include "framework/manager/ObjectPool.h"
#include "framework/tools/Extend.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Manager::ObjectPool;
using QUARN::Util::Tools::Extend;

namespace {

// Records its pool callbacks with what it could see at that moment.
struct Pooled final : engine::ComponentOf<Pooled>, QUARN::Manager::Interface::IObjectPoolAction {
    std::vector<std::string> events;
    void Wake() override {
        // The cast drops the fraction, so a copy placed at {5, 0, 0} logs "wake at 5". A position
        // set after the callback would show up as a different number.
        const glm::vec3 p = transform().Position();
        events.push_back("wake at " + std::to_string(static_cast<int>(p.x)) +
                         (gameObject().ActiveSelf() ? " active" : " inactive"));
    }
    void Recycle() override {
        events.push_back(gameObject().ActiveSelf() ? "recycle active" : "recycle inactive");
    }
};

// Makes copies that cannot be made.
struct Uncopyable final : engine::Component {
    // Instantiating a template that carries this component fails in the middle of the copy with a
    // std::runtime_error.
    [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override {
        throw std::runtime_error("no copy");
    }
};

class ObjectPoolTest : public FrameworkTest {
protected:
    // Both references are bound when the fixture is built, so they belong to the fixture's own
    // context. Code that opens another context must ask for Instance() again.
    ObjectPool& pool = ObjectPool::Instance();
    engine::GameObject& pen = ctx.templates.CreateObject("Pen");

    // Searches the direct children of the pool's root and returns null while the root or the
    // holder does not exist. Whole names are compared, so "Pen " with a trailing blank is a
    // different holder from "Pen".
    engine::GameObject* Holder(const std::string& name) const {
        engine::GameObject* root = ctx.scene.Find("[ObjectPool]");
        if (!root) return nullptr;
        for (engine::Transform* child : root->transform().Children())
            if (child->gameObject().name == name) return &child->gameObject();
        return nullptr;
    }
};

TEST_F(ObjectPoolTest, TakesAndGiveBacksFollowTheQueue) {
    enum class Op { Take, Give, Activate, Kill };
    struct Step {
        Op op;
        const char* label;  // Take: a known label must be handed out again, a new one must be a new copy
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Counts entries, not waiting objects: an object that is out can still have an entry here.
        std::size_t queueAfter;
    };
    // The double give-back case runs like this: after two gives of a the queue is a, a; taking a
    // leaves a; giving b makes it a, b. The next take passes over a, which is active, returns b,
    // and one entry remains. When the queue holds nothing but active objects, as in the second
    // case, the take makes a new copy and the queue ends empty.
    const std::vector<Case> cases = {
        {"the one inactive object is reused", {{Op::Take, "a"}, {Op::Give, "a"}, {Op::Take, "a"}}, 0},
        {"only active objects: a new copy and an empty queue",
         {{Op::Take, "a"}, {Op::Give, "a"}, {Op::Activate, "a"}, {Op::Take, "b"}},
         0},
        {"two takes after one give-back",
         {{Op::Take, "a"}, {Op::Give, "a"}, {Op::Take, "a"}, {Op::Take, "b"}},
         0},
        {"first given back, first taken",
         {{Op::Take, "a"},
          {Op::Take, "b"},
          {Op::Give, "a"},
          {Op::Give, "b"},
          {Op::Take, "a"},
          {Op::Take, "b"}},
         0},
        {"given back twice: the second entry is passed over while out",
         {{Op::Take, "a"},
          {Op::Take, "b"},
          {Op::Give, "a"},
          {Op::Give, "a"},
          {Op::Take, "a"},
          {Op::Give, "b"},
          {Op::Take, "b"}},
         1},
        {"an entry destroyed elsewhere is dropped",
         {{Op::Take, "a"},
          {Op::Take, "b"},
          {Op::Give, "a"},
          {Op::Give, "b"},
          {Op::Kill, "a"},
          {Op::Take, "b"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Context fresh;  // a pool and scene of its own per case
        // The fixture's pool belongs to the outer context, so the instance is read again while the
        // case's own context is current.
        ObjectPool& p = ObjectPool::Instance();
        engine::GameObject& tpl = fresh.templates.CreateObject("Pen");
        std::map<std::string, engine::GameObject*> known;
        for (const Step& s : c.steps) {
            // An unseen label gets a null pointer from the map, which marks it as not yet taken.
            // The reference lets the first take store its object straight into the map.
            engine::GameObject*& obj = known[s.label];
            switch (s.op) {
                case Op::Take: {
                    engine::GameObject* taken = p.Instantiate(tpl);
                    ASSERT_NE(taken, nullptr);
                    if (obj) {
                        EXPECT_EQ(taken, obj) << "take of " << s.label;
                    } else {
                        // The new label's own entry is still null at this point and taken is not,
                        // so the loop can safely include it.
                        for (const auto& [label, other] : known)
                            EXPECT_NE(taken, other) << "new copy " << s.label;
                        obj = taken;
                    }
                    EXPECT_TRUE(taken->ActiveSelf());
                    // The name has to match the template's because a give-back picks its queue by
                    // the object's name.
                    EXPECT_EQ(taken->name, "Pen");
                    break;
                }
                case Op::Give:
                    p.Destory(*obj);
                    break;
                case Op::Activate:
                    // Switches the object on without telling the pool, which leaves an active
                    // object in the queue.
                    obj->SetActive(true);
                    break;
                case Op::Kill:
                    // Goes around the pool, and the frame after it lets the destruction take
                    // effect, so the queue holds a dead entry at the next take. The stored pointer
                    // must not be followed after that, and no case uses a label again once it is
                    // killed.
                    Extend::Destory(*obj);
                    fresh.RunFrames(1);
                    break;
            }
        }
        EXPECT_EQ(p.QueueLength("Pen"), c.queueAfter);
    }
}

TEST_F(ObjectPoolTest, GivenBackObjectsWaitUnderTheirHolderAcrossSceneLoads) {
    engine::GameObject* first = pool.Instantiate(pen);
    engine::GameObject* second = pool.Instantiate(pen);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform().Parent(), nullptr) << "a new copy starts at the top level";
    // Moved away from the origin so that a world position lost in the later re-parenting would
    // show.
    first->transform().SetPosition({3, 0, 0});
    pool.Destory(*first);
    pool.Destory(*second);

    engine::GameObject* root = ctx.scene.Find("[ObjectPool]");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->Persistent());
    // Both objects have the same name, so they share one holder.
    EXPECT_EQ(root->transform().ChildCount(), 1);
    engine::GameObject* holder = Holder("Pen");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(first->transform().Parent(), &holder->transform());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FLOAT_EQ(first->transform().Position().x, 3) << "world placement kept";

    // The persistent root carries its holder and the parked objects over the load. The first
    // object was queued first, so it comes out first.
    ctx.scene.LoadFresh();
    EXPECT_EQ(pool.Instantiate(pen), first);
    EXPECT_EQ(first->transform().Parent(), &holder->transform()) << "a take does not re-parent";
}

TEST_F(ObjectPoolTest, BracketedSuffixGoesBackToTheTemplatesQueue) {
    engine::GameObject* copy = pool.Instantiate(pen);
    // The text before the bracket names the queue and the holder, so "Pen(3)" is filed under
    // "Pen", where the next take for the template finds it.
    copy->name = "Pen(3)";
    pool.Destory(*copy);
    EXPECT_EQ(pool.QueueLength("Pen"), 1u);
    ASSERT_NE(Holder("Pen"), nullptr);
    EXPECT_EQ(copy->transform().Parent(), &Holder("Pen")->transform());
    EXPECT_EQ(pool.Instantiate(pen), copy);
}

TEST_F(ObjectPoolTest, TemplateWithABracketInItsNameIsNeverReused) {
    engine::GameObject& big = ctx.templates.CreateObject("Pen (Big)");
    engine::GameObject* first = pool.Instantiate(big);
    // The give-back files the copy under "Pen ", cut at the bracket, while the next take asks for
    // "Pen (Big)". It does not find the copy there, so a new one is made and the first stays
    // parked.
    pool.Destory(*first);
    EXPECT_EQ(pool.QueueLength("Pen "), 1u) << "the blank before the bracket stays in the name";
    EXPECT_NE(Holder("Pen "), nullptr);

    engine::GameObject* second = pool.Instantiate(big);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name, "Pen (Big)");
}

TEST_F(ObjectPoolTest, TypedTakeWakesAndTypedGiveBackRecycles) {
    const Pooled& tpl = pen.AddComponent<Pooled>();
    // Four zeros describe no rotation at all, so the pool has to turn them into the identity,
    // whose w is 1.
    Pooled* fresh = pool.Instantiate<Pooled>(&tpl, {5, 0, 0}, glm::quat(0, 0, 0, 0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->events, std::vector<std::string>{"wake at 5 active"}) << "placed, then woken";
    const glm::quat r = fresh->transform().Rotation();
    EXPECT_FLOAT_EQ(r.w, 1) << "four zeros read as no turn";

    // Recycle runs while the object is still active, so a component can finish its work before it
    // is switched off.
    pool.Destory<Pooled>(fresh);
    EXPECT_EQ(fresh->events.back(), "recycle active") << "recycled before it is parked";
    EXPECT_FALSE(fresh->gameObject().ActiveSelf());

    // The component that was given back returns with its earlier events, so the new Wake is the
    // last entry. Its placement must replace the old one: x goes from 5 to 7 and the turn becomes
    // 1 radian.
    Pooled* again = pool.Instantiate<Pooled>(&tpl, {7, 0, 0}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    EXPECT_EQ(again, fresh);
    EXPECT_EQ(again->events.back(), "wake at 7 active");
    EXPECT_NEAR(glm::angle(again->transform().Rotation()), 1.0f, 1e-5f);
}

TEST_F(ObjectPoolTest, FailedCopyIsLoggedAndReturnsNothing) {
    engine::GameObject& broken = ctx.templates.CreateObject("Broken");
    broken.AddComponent<Uncopyable>();
    // The pool catches the exception, logs it with the template's name and returns null, so
    // callers have to check the result. The failed take also leaves no queue behind.
    EXPECT_EQ(pool.Instantiate(broken), nullptr);
    ASSERT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(logs.Lines().back().text, "CreateError[Broken] => std::runtime_error: no copy");
    EXPECT_FALSE(pool.HasQueue("Broken"));
}

TEST_F(ObjectPoolTest, ResetActivatesEveryQueuedObjectWhereItStands) {
    engine::GameObject* a = pool.Instantiate(pen);
    engine::GameObject* b = pool.Instantiate(pen);
    pool.Destory(*a);
    pool.Destory(*b);
    // Switches the waiting objects on and empties the queue but moves nothing, so both remain
    // children of the holder. A name that has no queue throws instead of being ignored.
    pool.Reset("Pen");
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
    EXPECT_EQ(pool.QueueLength("Pen"), 0u);
    EXPECT_EQ(a->transform().Parent(), &Holder("Pen")->transform());
    EXPECT_THROW(pool.Reset("Nothing"), std::out_of_range);
}

TEST_F(ObjectPoolTest, ClearAllDestroysQueuedObjectsAndKeepsHolders) {
    // Handles read as false once their object is gone, so they can be tested after the
    // destruction, where a raw pointer would dangle.
    engine::Handle<engine::GameObject> queued(pool.Instantiate(pen));
    engine::Handle<engine::GameObject> out(pool.Instantiate(pen));
    pool.Destory(*queued);
    // Reaches just what is queued: the object that is out survives. The queue itself stays
    // registered with length 0, and the frame below is needed for the destruction to take effect.
    pool.ClearAll();
    ctx.RunFrames(1);
    EXPECT_FALSE(queued);
    EXPECT_TRUE(out);
    EXPECT_TRUE(pool.HasQueue("Pen"));
    EXPECT_EQ(pool.QueueLength("Pen"), 0u);
    EXPECT_NE(Holder("Pen"), nullptr);
}

}  // namespace
