// The settings menu and the pause card as a player sees them: the real desk, drawn offscreen, pressed
// through the same pointer input as a player's. Pictures go to test-output/ for a person to look at.
#ifdef QUILLORY_HAS_BACKEND
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "app/platform/PauseOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Canvas.h"
#include "support/PngWriter.h"
#include "support/app/OffscreenGame.h"
#include "ui/SettingPanel.h"

namespace {

class SettingMenuPicture : public ::testing::Test, protected quillory_test::OffscreenGame {
protected:
    void SetUp() override {
        if (!OpenWindow({540, 960, false, "test"}))
            QUILLORY_SKIP_UNLESS_CI("no OpenGL 3.3 window here: " << error);
        ASSERT_TRUE(StartRenderer()) << error;
        quillory::Options options;
        options.level = 1;
        ASSERT_TRUE(Build(options));
        ctx.RunFrames(30);
    }
    void TearDown() override {
        renderer.reset();
        platform.reset();
    }
    // The screen centre of a UI element, found by name.
    glm::vec2 At(const std::string& name) const {
        const engine::GameObject* o = ctx.scene.Find(name);
        glm::vec2 corners[4];
        o->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    void Click(glm::vec2 at) {
        ctx.input.PointerDown(at);
        ctx.RunFrames(1);
        ctx.input.PointerUp(at);
        ctx.RunFrames(1);
    }
    engine::Texture Draw(const std::string& file) {
        const engine::Viewport view = platform->View();
        renderer->Render(ctx, view, platform->DrawableSize().x, platform->DrawableSize().y);
        engine::Texture pixels = renderer->ReadPixels(view);
        quillory_test::WritePng(pixels, quillory_test::TestOutputPath(file));
        return pixels;
    }
    // The share of pixels of a screen rectangle near a colour.
    static double Share(const engine::Texture& t, glm::ivec2 min, glm::ivec2 max, engine::Color32 c) {
        int near = 0, all = 0;
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x, ++all) {
                const engine::Color32 p = t.GetPixel(x, y);
                near += std::abs(p.r - c.r) < 40 && std::abs(p.g - c.g) < 40 && std::abs(p.b - c.b) < 40;
            }
        return all ? static_cast<double>(near) / all : 0;
    }
};

TEST_F(SettingMenuPicture, OpenMenuShowsBothSwitchesAndTheSoundMarker) {
    const glm::vec2 gear = At("SettingButton");
    Click(gear);
    ctx.RunFrames(20);
    Click(At("SoundButton"));
    const engine::Texture open = Draw("settings-open.png");
    const engine::Color32 blue{47, 155, 255, 255}, red{255, 59, 59, 255};
    // The column under the gear holds the two blue buttons; the sound button carries the red bar.
    const glm::ivec2 sound = At("SoundButton");
    EXPECT_GT(
        Share(open, glm::ivec2(gear) - glm::ivec2(30, 180), glm::ivec2(gear) + glm::ivec2(30, -60), blue),
        0.2);
    EXPECT_GT(Share(open, sound - glm::ivec2(25), sound + glm::ivec2(25), red), 0.05);
    EXPECT_EQ(ctx.Prefs().GetInt("SoundEnable", -1), 0);

    // A press on the preview picture closes it again.
    Click(At("Preview"));
    ctx.RunFrames(20);
    const engine::Texture closed = Draw("settings-closed.png");
    EXPECT_LT(
        Share(closed, glm::ivec2(gear) - glm::ivec2(30, 180), glm::ivec2(gear) + glm::ivec2(30, -60), blue),
        0.05);
}

// The symbols switch in the menu: off on a fresh install; a press stores it on and the pens and the goal
// preview show their symbols; a second press takes them away again.
TEST_F(SettingMenuPicture, SymbolsSwitchPutsSymbolsOnPensAndPreview) {
    // Pens' badges are named "Symbol", the preview's "Symbol0", "Symbol1", ...
    const auto shown = [&](const std::string& name) {
        int count = 0;
        for (const engine::GameObject* o : ctx.scene.Objects()) {
            const std::string& n = o->name;
            const bool badge =
                n.rfind(name, 0) == 0 &&
                (n.size() == name.size() || std::isdigit(static_cast<unsigned char>(n[name.size()])));
            if (badge && o->ActiveInHierarchy()) ++count;
        }
        return count;
    };
    EXPECT_EQ(ctx.Prefs().GetInt("ColorSymbols", -1), -1) << "nothing stored until the player chooses";
    EXPECT_EQ(shown("Symbol"), 0);
    Click(At("SettingButton"));
    ctx.RunFrames(20);
    Click(At("SymbolsButton"));
    ctx.RunFrames(2);
    EXPECT_EQ(ctx.Prefs().GetInt("ColorSymbols", -1), 1);
    // Level 1 has two pens and two regions: a badge on each pen and one on each region of the preview.
    EXPECT_EQ(shown("Symbol"), 4);
    Draw("settings-symbols-on.png");
    Click(At("SymbolsButton"));
    ctx.RunFrames(2);
    EXPECT_EQ(ctx.Prefs().GetInt("ColorSymbols", -1), 0);
    EXPECT_EQ(shown("Symbol"), 0);
}

TEST_F(SettingMenuPicture, PauseCardDimsTheDeskAndSaysPaused) {
    const engine::Texture before = Draw("desk.png");
    quillory::PauseOverlay overlay(ctx.scene);
    ctx.RunFrames(1);
    overlay.Show(true, true);
    const engine::Texture paused = Draw("paused.png");
    // The desk's light wood turns dark.
    const glm::ivec2 corner{20, 20};
    EXPECT_GT(before.GetPixel(corner.x, corner.y).r, paused.GetPixel(corner.x, corner.y).r + 60);
    EXPECT_GT(Share(paused, {150, 470}, {390, 540}, {255, 255, 255, 255}), 0.1) << "the word PAUSED";
}

// The screenshot key's freeze: the note that O resumes shows while the game is frozen, but not in the
// frame a capture is taken from.
TEST_F(SettingMenuPicture, FrozenCardSaysOResumesAndStaysOutOfTheCapture) {
    quillory::PauseOverlay overlay(ctx.scene);
    ctx.RunFrames(1);
    const glm::ivec2 low{150, 35}, high{390, 75};  // the card's middle, low on the 540 x 960 screen
    const engine::Texture running = Draw("running.png");

    overlay.ShowFrozen(true, true);  // the frame P was pressed in: its capture is waiting
    EXPECT_FALSE(overlay.ShowingFrozen());
    const engine::Texture captured = Draw("captured.png");
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            ASSERT_EQ(captured.GetPixel(x, y).r, running.GetPixel(x, y).r) << x << ", " << y;

    overlay.ShowFrozen(true, false);  // frozen on, nothing to capture
    ASSERT_TRUE(overlay.ShowingFrozen());
    const engine::Texture frozen = Draw("frozen.png");
    EXPECT_GT(Share(frozen, low, high, {40, 35, 50, 255}), 0.3) << "the dark card";
    EXPECT_GT(Share(frozen, low, high, {255, 255, 255, 255}), 0.02) << "its words";
    const engine::GameObject* say = ctx.scene.Find("Say");
    ASSERT_NE(say, nullptr);
    EXPECT_NE(say->GetComponent<engine::Text>()->text.find("press O to resume"), std::string::npos);

    overlay.ShowFrozen(false, false);  // O pressed
    EXPECT_FALSE(overlay.ShowingFrozen());
}

}  // namespace
#endif
