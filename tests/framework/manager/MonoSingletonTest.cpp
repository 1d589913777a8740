/*
 * Follows a singleton component through its life: the first read makes it, scene loads leave it
 * alone, a read after its destruction makes a new one, and later copies remove themselves. The
 * manager used here notes whether it was registered when its own set-up ran and how often that
 * happened. Destruction takes effect only when a frame runs, so tests run one before checking
 * handles. A last test covers the class names that the object names resemble.
 */
#include <string>
#include <vector>

#include "framework/manager/MonoSingleton.h"
#include "framework/tools/Extend.h"
#include "framework/tools/TypeName.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Util::Tools::Extend;

namespace quillory_test::managers {

// A manager as the game writes them: base hook first, then its own set-up.
class GameManager : public QUARN::Manager::MonoSingleton<GameManager> {
public:
    bool registeredBeforeSetup = false;
    int setups = 0;

protected:
    void OnCreate() override {
        MonoSingleton::OnCreate();
        // The base hook must have registered this object by now. Otherwise this read would find no
        // instance and set about making a second one from inside the first one's set-up.
        registeredBeforeSetup = &Instance() == this;
        ++setups;
    }
};

// Exists only to give the class name test a type with a template argument.
template <class T>
struct Box {};

}  // namespace quillory_test::managers

namespace {

using quillory_test::managers::GameManager;
using MonoSingletonTest = FrameworkTest;

TEST_F(MonoSingletonTest, FirstReadMakesANamedPersistentObject) {
    GameManager& manager = GameManager::Instance();
    engine::GameObject& go = manager.gameObject();
    EXPECT_EQ(go.name, "[GameManager]");
    EXPECT_EQ(go.transform().Parent(), nullptr);
    EXPECT_TRUE(go.Persistent());
    EXPECT_TRUE(manager.registeredBeforeSetup);
    EXPECT_EQ(manager.setups, 1);

    // Counted before the second read, so an extra object made by it would show.
    const std::size_t objects = ctx.scene.ObjectCount();
    EXPECT_EQ(&GameManager::Instance(), &manager);
    EXPECT_EQ(ctx.scene.ObjectCount(), objects);

    ctx.scene.LoadFresh();
    EXPECT_EQ(&GameManager::Instance(), &manager) << "survives scene loads";
}

TEST_F(MonoSingletonTest, ReadAfterDestroyMakesAFreshObject) {
    // A handle turns false once its object is gone, where a plain reference would dangle.
    engine::Handle<GameManager> old(&GameManager::Instance());
    Extend::Destory(old->gameObject());
    ctx.RunFrames(1);
    ASSERT_FALSE(old);

    GameManager& fresh = GameManager::Instance();
    EXPECT_EQ(fresh.gameObject().name, "[GameManager]");
    EXPECT_EQ(ctx.scene.Find("[GameManager]"), &fresh.gameObject());
    EXPECT_EQ(fresh.setups, 1);
}

TEST_F(MonoSingletonTest, ALaterInstanceDestroysItsOwnObject) {
    GameManager& first = GameManager::Instance();
    engine::GameObject& authored = ctx.templates.CreateObject("Managers");
    authored.AddComponent<GameManager>();

    // A second instance can come from adding the component or from copying an object that has it.
    // Handles are held on the objects, because the whole object goes and not just the component.
    engine::Handle<engine::GameObject> added(&ctx.scene.CreateObject("Scene copy"));
    added->AddComponent<GameManager>();
    engine::Handle<engine::GameObject> copied(&Extend::Instantiate(authored));
    // Checked before the frame runs, while the duplicates are still waiting to be destroyed: even
    // then they must not take over.
    EXPECT_EQ(&GameManager::Instance(), &first);

    ctx.RunFrames(1);
    EXPECT_FALSE(added);
    EXPECT_FALSE(copied);
    EXPECT_EQ(&GameManager::Instance(), &first);
    EXPECT_TRUE(first.gameObject().Persistent());
}

TEST_F(MonoSingletonTest, AnInstanceFromAnEarlierContextIsNeverReturned) {
    {
        // While this inner context lives, the manager is made in it; when the block ends, the
        // fixture's context is the current one again.
        engine::Context earlier;
        // Marks this instance, so that getting it back below would show 99 instead of 1.
        GameManager::Instance().setups = 99;
    }
    GameManager& now = GameManager::Instance();
    EXPECT_EQ(now.setups, 1);
    EXPECT_EQ(&now.gameObject().scene(), &ctx.scene);
}

TEST(SimpleClassNameTest, DropsNamespacesAndTemplateArguments) {
    using QUARN::Util::Tools::SimpleClassName;
    EXPECT_EQ(SimpleClassName(typeid(GameManager)), "GameManager");
    // The argument contains "::" too. Cutting at the last one before dropping the arguments would
    // leave "GameManager>" instead of "Box".
    EXPECT_EQ(SimpleClassName(typeid(quillory_test::managers::Box<quillory_test::managers::GameManager>)),
              "Box");
    EXPECT_EQ(SimpleClassName(typeid(int)), "int");
}

}  // namespace
