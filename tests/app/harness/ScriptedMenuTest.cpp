// The settings menu pressed by an input script, as a finger or the mouse presses it.
#include <gtest/gtest.h>

#include "app/harness/InputScript.h"
#include "engine/input/EventSystem.h"
#include "support/harness/ScriptedGame.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace {

using quillory_test::ScriptedGame;

// Looks the panel up at every call instead of keeping a pointer, because each case below builds a
// game of its own. The result can be null, which the first use in each case checks.
const Quillory::UI::SettingPanel* Menu() {
    return Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::SettingPanel>();
}

TEST(ScriptedMenu, APressAnywhereOutsideTheOpenMenuClosesIt) {
    const struct {
        const char* where;
        const char* press;
        bool open;  // after the press
    } cases[] = {
        {"the desk (no user interface there)", "tap 540 760", false},
        {"the sheet's lower corner", "tap 300 1300", false},
        {"the level label", "tap button:LevelLabel", false},
        {"a pen in the rack", "tap pen:0", false},
        {"the vibration switch inside the menu", "tap button:VibratorButton", true},
        {"the gear again", "tap button:SettingButton", false},
    };
    for (const auto& c : cases) {
        // A new game for each case, so the menu state one press leaves behind cannot decide the
        // next case.
        ScriptedGame game;
        ASSERT_TRUE(game.built);
        ASSERT_TRUE(game.Play("wait 1.5\ntap button:SettingButton\nwait 0.5\n")) << game.error;
        ASSERT_TRUE(Menu() && Menu()->IsOpen());
        // Only this case claims that nothing of the user interface is under the press, so the
        // claim is checked first. The script's y runs opposite to the event system's: 760 becomes
        // 1920 - 760 = 1160.
        if (std::string(c.press) == "tap 540 760") {
            const glm::vec2 at(540.0f, 1920.0f - 760.0f);
            ASSERT_FALSE(engine::EventSystem::Get().IsPointerOverUI(at)) << "the case needs a bare desk";
        }
        ASSERT_TRUE(game.Play(std::string(c.press) + "\nwait 0.5\n")) << c.where << ": " << game.error;
        EXPECT_EQ(Menu()->IsOpen(), c.open) << c.where;
    }
}

}  // namespace
