/*
 * Checks input scripts in two stages: the text is parsed into steps, then a player feeds those
 * steps into a context's input frame by frame. The parser tests compare step fields and error
 * texts directly. The player tests share a fixture whose `Make` parses the text and builds the
 * player and whose `Frame` advances it by one frame, so what each test reads from `ctx.input` is
 * the result of the frame just fed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/harness/InputScript.h"
#include "app/harness/InputScriptPlayer.h"
#include "app/platform/DesktopKeys.h"

namespace {

using quillory::ParseInputScript;
using quillory::ScriptPoint;
using quillory::ScriptStep;

TEST(InputScript, ReadsEveryStepAndPointKind) {
    std::string error;
    const auto script = ParseInputScript(
        "# a comment line\n"
        "wait 1.5\n"
        "down 540 960   # to the end of the line\n"
        "\n"
        "move path:2 0.7\n"
        "move button:playBtn\n"
        "up\n"
        "up pen:3\n"
        "tap 0 1920\r\n"
        "key ctrl+q\n"
        "key alt+return\n"
        "key escape\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps;
    // Stops the test here on a wrong count, since the checks below index up to `s[9]`.
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s[0].op, ScriptStep::Op::Wait);
    EXPECT_FLOAT_EQ(s[0].seconds, 1.5f);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].op, ScriptStep::Op::Down);
    EXPECT_EQ(s[1].at->kind, ScriptPoint::Kind::Canvas);
    EXPECT_EQ(s[1].at->canvas, glm::vec2(540, 960));
    EXPECT_EQ(s[2].line, 5) << "blank lines count";
    EXPECT_EQ(s[2].at->kind, ScriptPoint::Kind::Path);
    EXPECT_EQ(s[2].at->index, 2);
    // `seconds` serves two steps: the length of a wait and the duration of a move's glide. A move
    // without a time, like `s[3]`, gets 0.
    EXPECT_FLOAT_EQ(s[2].seconds, 0.7f);
    EXPECT_EQ(s[3].at->kind, ScriptPoint::Kind::Button);
    EXPECT_EQ(s[3].at->name, "playBtn");
    EXPECT_FLOAT_EQ(s[3].seconds, 0.0f);
    EXPECT_FALSE(s[4].at.has_value()) << "up without a point lets go where the pointer is";
    EXPECT_EQ(s[5].at->kind, ScriptPoint::Kind::Pen);
    EXPECT_EQ(s[5].at->index, 3);
    // This line ends in `\r\n` and its y of 1920 is the largest accepted, so the carriage return
    // must not end up in the number.
    EXPECT_EQ(s[6].op, ScriptStep::Op::Tap);
    EXPECT_EQ(s[7].key.key, engine::Key::Q);
    EXPECT_TRUE(s[7].key.ctrl);
    EXPECT_FALSE(s[7].key.alt);
    EXPECT_EQ(s[8].key.key, engine::Key::Return);
    EXPECT_TRUE(s[8].key.alt);
    EXPECT_EQ(s[9].key.key, engine::Key::Escape);
}

TEST(InputScript, ABadLineNamesTheFileTheLineAndTheField) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump 1", "s.txt:1: field 1 (step): 'jump' is not a step"},
        {"wait\n", "s.txt:1: field 2 (seconds): missing"},
        {"wait -1", "s.txt:1: field 2 (seconds): '-1' will not do"},
        {"wait 1.5s", "s.txt:1: field 2 (seconds): '1.5s' will not do"},
        {"wait nan", "s.txt:1: field 2 (seconds): 'nan' will not do"},
        {"wait 1 2", "s.txt:1: field 3 (extra): '2' is one field too many"},
        {"\n\ndown 540", "s.txt:3: field 3 (y): missing"},
        {"down 1081 10", "s.txt:1: field 2 (x): '1081' will not do"},
        {"down 10 1921", "s.txt:1: field 3 (y): '1921' will not do"},
        {"down", "s.txt:1: field 2 (point): missing"},
        {"tap pen:x", "s.txt:1: field 2 (target): 'pen:x' will not do"},
        {"tap pen:-1", "s.txt:1: field 2 (target): 'pen:-1' will not do"},
        {"tap button:", "s.txt:1: field 2 (target): 'button:' will not do"},
        {"tap hand:1", "s.txt:1: field 2 (target): 'hand:1' will not do"},
        {"move pen:1 fast", "s.txt:1: field 3 (seconds): 'fast' will not do"},
        {"up 10 10 10", "s.txt:1: field 4 (extra): '10' is one field too many"},
        {"key", "s.txt:1: field 2 (key): missing"},
        {"key ctrl+", "s.txt:1: field 2 (key): 'ctrl+' will not do"},
        {"key ctrl+ctrl+q", "s.txt:1: field 2 (key): 'ctrl+ctrl+q' will not do"},
        {"key shift+q", "s.txt:1: field 2 (key): 'shift+q' will not do"},
        {"wait 1\nwait 2\nkey q q", "s.txt:3: field 3 (extra): 'q' is one field too many"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "s.txt", error)) << c.text;
        // `rfind` from position 0 gives 0 just when the message starts with the expected text, so
        // a message may go on after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n  got: " << error;
    }
}

TEST(InputScript, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(quillory::LoadInputScript("/nonexistent/folder/s.txt", error));
    // No line or field follows the path here, because no text was read that could have one.
    EXPECT_EQ(error, "/nonexistent/folder/s.txt: cannot be read");
}

// The player against a bare context: canvas points, taps, waits and keys, frame by frame.
class ScriptPlayer : public ::testing::Test {
protected:
    quillory::InputScriptPlayer Make(const char* text) {
        std::string error;
        auto script = ParseInputScript(text, "s.txt", error);
        EXPECT_TRUE(script) << error;
        // Half the 1080 by 1920 canvas on both axes, so expected positions are canvas values
        // halved, with y flipped.
        ctx.screen = {540, 960};
        return quillory::InputScriptPlayer(ctx, std::move(*script));
    }
    // One frame as the loops make it: the feed, then the frame's reading of the input.
    void Frame(quillory::InputScriptPlayer& player, float seconds = 1.0f / 60.0f) {
        // Clears the previous frame's presses and releases before feeding new ones. In the
        // opposite order, the edges would be gone before a test could read them.
        ctx.input.EndFrame();
        player.Feed(ctx.input, seconds);
    }
    engine::Context ctx;
};

// Canvas y runs down from the top while the pointer's y runs up from the bottom: canvas (270, 480)
// halves to (135, 240), and 960 - 240 gives (135, 720).
TEST_F(ScriptPlayer, CanvasPixelsMapOntoTheLiveViewFromTheTopLeft) {
    auto player = Make("down 0 0\nmove 1080 1920\nup 270 480\n");
    Frame(player);
    EXPECT_TRUE(ctx.input.pointerPressed);
    EXPECT_EQ(ctx.input.pointerPosition, glm::vec2(0, 960));
    Frame(player);
    EXPECT_FALSE(ctx.input.pointerPressed);
    EXPECT_TRUE(ctx.input.pointerHeld);
    EXPECT_EQ(ctx.input.pointerPosition, glm::vec2(540, 0));
    Frame(player);
    EXPECT_TRUE(ctx.input.pointerReleased);
    EXPECT_EQ(ctx.input.pointerPosition, glm::vec2(135, 720));
    EXPECT_TRUE(player.Done());
}

TEST_F(ScriptPlayer, WaitsCountGameTimeAndGlidesSpanIt) {
    auto player = Make("wait 0.5\ntap 540 960\nmove 1080 960 0.5\n");
    // The limit of 100 frames makes a press that never comes fail the count below instead of
    // hanging the test.
    int frame = 0;
    while (!ctx.input.pointerPressed && frame < 100) Frame(player), ++frame;
    EXPECT_EQ(frame, 31) << "the first frame plus 30 frames of 1/60 s";
    Frame(player);
    EXPECT_TRUE(ctx.input.pointerReleased) << "a tap lets go on the next frame";
    Frame(player);  // the glide's first frame: where the tap was
    EXPECT_EQ(ctx.input.pointerPosition, glm::vec2(270, 480));
    // The glide runs from x 270 to 540 over 30 frames, so 15 frames after its start it has covered
    // 135 of 270 pixels and stands at 405.
    for (int i = 0; i < 15; ++i) Frame(player);
    EXPECT_NEAR(ctx.input.pointerPosition.x, 405.0f, 0.5f) << "halfway in a quarter of a second";
    EXPECT_FALSE(player.Done());
    for (int i = 0; i < 15; ++i) Frame(player);
    EXPECT_EQ(ctx.input.pointerPosition, glm::vec2(540, 480));
    EXPECT_TRUE(player.Done());
}

TEST_F(ScriptPlayer, ATargetThatNeverShowsStopsTheScriptNamingItsLine) {
    auto player = Make("wait 0.1\ntap button:nothing\nkey escape\n");
    // Six seconds of frames outlast both the 0.1 s wait and the time the player gives a target to
    // appear; the bare context has no such button.
    for (int i = 0; i < 60 * 6; ++i) Frame(player);
    EXPECT_FALSE(player.Done());
    EXPECT_EQ(player.Line(), 2);
    EXPECT_EQ(player.Error().rfind("s.txt:2: its target did not show", 0), 0u) << player.Error();
    EXPECT_FALSE(ctx.input.KeyPressed(engine::Key::Escape)) << "nothing after the failed step is played";
}

// A key chord pressed and let go within one frame, as a quick hand does: the desktop keys still see it.
TEST_F(ScriptPlayer, AChordPressedAndReleasedInOneFrameReachesTheDesktopKeys) {
    // Each key step takes one frame. The final plain Q also shows that the ctrl of the first chord
    // was let go, since a ctrl still held would make it quit.
    auto player = Make("key ctrl+q\nkey alt+return\nkey q\n");
    Frame(player);
    EXPECT_TRUE(quillory::ReadDesktopKeys(ctx.input).quit);
    Frame(player);
    EXPECT_TRUE(quillory::ReadDesktopKeys(ctx.input).toggleFullscreen);
    Frame(player);
    EXPECT_FALSE(quillory::ReadDesktopKeys(ctx.input).quit) << "Q alone does not quit";
    EXPECT_TRUE(ctx.input.KeyPressed(engine::Key::Q));
}

}  // namespace
