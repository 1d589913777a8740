#include <gtest/gtest.h>

#include "app/platform/DesktopKeys.h"
#include "engine/core/Context.h"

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
        const int at = static_cast<int>(&c - cases);
        EXPECT_EQ(keys.back, c.back) << at;
        EXPECT_EQ(keys.toggleFullscreen, c.fullscreen) << at;
        EXPECT_EQ(keys.quit, c.quit) << at;
    }
}

// A window frame that runs no tick keeps its input edges for the next frame; the shortcuts it acted on must
// not act again there (an Esc that paused would resume at once).
TEST(DesktopKeys, TakenShortcutsAreGoneFromTheEdgesAndTheGamesKeysStay) {
    engine::Input input;
    input.KeyDown(Key::Escape);
    input.KeyDown(Key::F11);
    input.KeyDown(Key::P);
    input.KeyDown(Key::Q, true, false);
    input.KeyDown(Key::Return, false, true);
    const quillory::DesktopKeys first = quillory::TakeDesktopKeys(input);
    EXPECT_TRUE(first.back && first.toggleFullscreen && first.quit);
    const quillory::DesktopKeys again = quillory::TakeDesktopKeys(input);
    EXPECT_FALSE(again.back || again.toggleFullscreen || again.quit);
    EXPECT_TRUE(input.KeyPressed(Key::P)) << "the screenshot key is the game's";

    engine::Context ctx;  // the back key asks the open menus first
    quillory::PauseState pause;
    engine::Input esc;
    esc.KeyDown(Key::Escape);
    pause.TakeKeys(quillory::TakeDesktopKeys(esc));
    pause.TakeKeys(quillory::TakeDesktopKeys(esc));  // the same edges, a frame later
    EXPECT_TRUE(pause.Paused());
}

TEST(PauseState, EscPausesAndResumesAndTheWindowPausesOnItsOwn) {
    quillory::PauseState pause;
    pause.Back();
    EXPECT_TRUE(pause.Paused());
    pause.SetWindowAway(true);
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
