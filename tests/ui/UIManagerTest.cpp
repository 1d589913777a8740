/*
 * Checks how UIManager wakes the panels it is given, finds them by type, guards its single
 * instance and triggers haptics. The panels write into one shared list of notes, first on waking
 * and then on each message they hear, so one comparison covers both count and order. Panels are
 * created first and handed to the manager as handles; adding the manager component is what wakes
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "framework/message/MessageManager.h"
#include "ui/UIManager.h"

using Quillory::Manager::UIManager;
using Quillory::UI::UIPanel;

namespace {

// A panel that notes when it wakes and, once awake, each message 1 it hears.
struct NotingPanel : engine::ComponentOf<NotingPanel, UIPanel> {
    std::vector<std::string>* notes = nullptr;
    void Wake() override {
        notes->push_back(gameObject().name + " wakes");
        // The listener holds a handle and not a bare pointer, so a message sent after the panel is
        // destroyed is ignored.
        const engine::Handle<NotingPanel> self(this);
        QUARN::Message::MessageManager::Instance().RegisterListener(1, [self](const QUARN::Message::Msg&) {
            if (self) self->notes->push_back(self->gameObject().name + " hears");
        });
    }
};
// Also a NotingPanel, so a lookup by the base type can match it as well as one by its own type.
struct OtherPanel final : engine::ComponentOf<OtherPanel, NotingPanel> {};

class UIManagerTest : public ::testing::Test {
protected:
    template <class T = NotingPanel>
    engine::Handle<UIPanel> Panel(const std::string& name) {
        auto& panel = ctx.scene.CreateObject(name).AddComponent<T>();
        // Must be set before the panel reaches a manager, because Wake writes through this
        // pointer.
        panel.notes = &notes;
        return engine::Handle<UIPanel>(&panel);
    }
    UIManager& Manager(std::vector<engine::Handle<UIPanel>> panels) {
        return ctx.scene.CreateObject("UIManager").AddComponent<UIManager>(std::move(panels));
    }
    engine::Context ctx;
    std::vector<std::string> notes;
};

TEST_F(UIManagerTest, WakesItsPanelsOnceInListOrderAndFindsThemByType) {
    // Creation order is b, a, other, a2, while the list below swaps a and other, so the expected
    // notes tell list order from creation order.
    const auto b = Panel("b"), a = Panel("a"), other = Panel<OtherPanel>("other"), a2 = Panel("a2");
    UIManager& manager = Manager({b, other, a, a2});
    EXPECT_EQ(&UIManager::Instance(), &manager);
    EXPECT_EQ(notes, (std::vector<std::string>{"b wakes", "other wakes", "a wakes", "a2 wakes"}));
    QUARN::Message::MessageManager::Instance().SendMsg(1);
    // Four wakes and four hears make 8, and index 4 is the first note after the wakes.
    EXPECT_EQ(notes.size(), 8u) << "each panel hears a message once, in wake order";
    EXPECT_EQ(notes[4], "b hears");

    EXPECT_EQ(manager.GetPanel<UIPanel>(), b.Get()) << "any panel: the first of the list";
    EXPECT_EQ(manager.GetPanel<NotingPanel>(), b.Get());
    EXPECT_EQ(manager.GetPanel<OtherPanel>(), other.Get()) << "a derived type is found by its own type";
    struct Unlisted final : engine::ComponentOf<Unlisted, UIPanel> {};
    EXPECT_EQ(manager.GetPanel<Unlisted>(), nullptr);
}

TEST_F(UIManagerTest, EmptyListsAndMissingPanelsWakeNothingAndTheManagerStillRegisters) {
    // The list holds one null handle, which both the waking and the lookup have to skip.
    UIManager& manager = Manager({engine::Handle<UIPanel>{}});
    EXPECT_EQ(&UIManager::Instance(), &manager);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(manager.GetPanel<UIPanel>(), nullptr);
}

TEST_F(UIManagerTest, APanelListedTwiceWakesTwiceAndHearsTwice) {
    const auto a = Panel("a");
    // Each wake registers a listener, so one message is heard twice: the manager does not remove
    // duplicates from its list.
    Manager({a, a});
    QUARN::Message::MessageManager::Instance().SendMsg(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"a wakes", "a wakes", "a hears", "a hears"}));
}

TEST_F(UIManagerTest, ASecondManagerWakesNothingSoNoPanelHearsAMessageTwice) {
    const auto a = Panel("a");
    UIManager& first = Manager({a});
    // Panel b is listed only here and must stay silent, which shows that the second manager wakes
    // not even a panel the first one lacks.
    const engine::Handle<UIManager> second(&Manager({a, Panel("b")}));
    EXPECT_EQ(&UIManager::Instance(), &first);
    // The rejected manager is checked after a frame has run, which gives its object's removal time
    // to take effect.
    ctx.RunFrames(1);
    EXPECT_FALSE(second) << "the second manager's object is gone";
    QUARN::Message::MessageManager::Instance().SendMsg(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"a wakes", "a hears"}));
}

TEST_F(UIManagerTest, TriggerTicksLightlyUnlessVibrationIsOff) {
    auto haptics = std::make_shared<engine::RecordingHapticBackend>();
    engine::Haptics::Get().SetBackend(haptics);
    UIManager& manager = Manager({});
    manager.Trigger();
    ASSERT_EQ(haptics->events.size(), 1u);
    EXPECT_EQ(haptics->events[0].type, engine::HapticType::LightImpact);
    engine::Haptics::Get().SetVibrationEnabled(false);
    manager.Trigger();
    // Still the one event from the first trigger: the second added nothing.
    EXPECT_EQ(haptics->events.size(), 1u);
}

}  // namespace
