/*
 * Checks which key presses become program shortcuts, and how the player's pause and the window's
 * pause combine. The first test feeds key and modifier combinations through a fresh input for each
 * case; the second walks one pause state through a fixed order of events, in which later steps
 * rely on earlier ones.
 */
#include <gtest/gtest.h>

#include "app/platform/DesktopKeys.h"

namespace {

using engine::Key;

TEST(DesktopKeys, EachShortcutAndOnlyWithItsModifier) {
    const struct {
        Key key;
        bool ctrl, alt;
        bool back, fullscreen, quit;
    } cases[] = {
        {Key::Escape, false, false, true, false, false},
        {Key::F11, false, false, false, true, false},
        {Key::Return, false, true, false, true, false},
        {Key::Return, false, false, false, false, false},  // plain Enter is the game's
        {Key::Q, true, false, false, false, true},
        {Key::Q, false, false, false, false, false},
        {Key::Q, false, true, false, false, false},
        {Key::P, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        engine::Input input;
        input.ctrlHeld = c.ctrl;
        input.altHeld = c.alt;
        input.KeyDown(c.key);
        const quillory::DesktopKeys keys = quillory::ReadDesktopKeys(input);
        // The row's index, from pointer subtraction, tells which case failed.
        const int at = static_cast<int>(&c - cases);
        EXPECT_EQ(keys.back, c.back) << at;
        EXPECT_EQ(keys.toggleFullscreen, c.fullscreen) << at;
        EXPECT_EQ(keys.quit, c.quit) << at;
    }
}

TEST(PauseState, EscPausesAndResumesAndTheWindowPausesOnItsOwn) {
    quillory::PauseState pause;
    pause.Back();
    EXPECT_TRUE(pause.Paused());
    pause.SetWindowAway(true);
    // This takes back the player's pause while the window's still holds, so the game resumes as
    // soon as the window returns.
    pause.Back();
    EXPECT_TRUE(pause.Paused()) << "Esc does not resume a window that is away";
    pause.SetWindowAway(false);
    EXPECT_FALSE(pause.Paused());
    pause.Back();
    pause.SetWindowAway(true);
    pause.SetWindowAway(false);
    EXPECT_TRUE(pause.Paused()) << "coming back does not undo the player's own pause";
    EXPECT_TRUE(pause.ByPlayer());
}

}  // namespace
