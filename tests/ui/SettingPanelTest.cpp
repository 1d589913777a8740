/*
 * Drives the settings menu with simulated presses and stepped frames, and checks what it shows,
 * stores and switches. Menu builds the canvas by hand: its Wake lays the elements, fills in the
 * panel's pointers and toggles, and wakes the panel last, so a stored switch has to be written
 * before that call and panel is null until then. The tests then press places on the canvas, run
 * enough frames for the slide to settle, and read back the panel, the button objects and the
 * preference store.
 */
#include <gtest/gtest.h>

#include "engine/FrameSystems.h"
#include "engine/audio/Audio.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "support/engine/UiTestScene.h"
#include "ui/SettingPanel.h"

namespace {

using Quillory::UI::SettingPanel;

// The menu as the game lays it, on a 1080 × 1920 canvas: the gear top left, the menu's buttons opening
// downwards from its centre, each with its off-marker; a plain picture (UI, not a button) and a play
// button elsewhere on the canvas; the rest of the screen is the 3D scene.
struct Menu {
    // Places are measured from the canvas centre, y upwards. Vibration comes to (-400, 630) and
    // Sound to (-400, 460); Wake lays the buttons with the same offsets below the gear, and the
    // two have to stay equal or a click misses its button.
    static constexpr glm::vec2 Gear{-400, 800};
    static constexpr glm::vec2 Vibration = Gear + glm::vec2(0, -170);
    static constexpr glm::vec2 Sound = Gear + glm::vec2(0, -340);
    static constexpr glm::vec2 Picture{0, 300};
    static constexpr glm::vec2 Play{0, -700};
    // Clear of everything laid: the picture spans y 150 to 450, the play button -775 to -625, and
    // the gear's column ends at x -330.
    static constexpr glm::vec2 Scene{300, -300};

    // The marker has to be the button's first child, because MarkerShown looks there.
    engine::Button& Round(const std::string& name, glm::vec2 at, engine::Transform* parent) {
        engine::GameObject& o = ui.Element(name, at, {140, 140}, parent);
        o.AddComponent<engine::Image>();
        engine::GameObject& marker = ui.Element("OffMarker", {0, 0}, {140, 140}, &o.transform());
        marker.AddComponent<engine::Image>().color = {1, 0, 0, 1};
        return o.AddComponent<engine::Button>();
    }

    // Lays the panel and wakes it, as the panel manager would.
    SettingPanel& Wake() {
        engine::AddFrameSystems(ui.ctx);  // the game's frame: its pointer events tell what a press selected
        auto& root = ui.Element("SettingPanel", {0, 0}, {1080, 1920});
        // The holder has no size and sits on the gear's centre, so a button's local position (0,
        // 0) is behind the gear, its closed place, and its laid position is the open one.
        engine::GameObject& menu = ui.Element("Menu", Gear, {0, 0}, &root.transform());
        panel = &root.AddComponent<SettingPanel>();
        panel->vibratorBtn = &Round("VibratorButton", {0, -170}, &menu.transform());
        engine::Button& sound = Round("SoundButton", {0, -340}, &menu.transform());
        panel->toggles.push_back({"sound", &sound, [] { return engine::Audio::Get().SoundEnabled(); },
                                  [] { engine::Audio::Get().ToggleSound(); }});
        engine::GameObject& gear = ui.Element("SettingButton", Gear, {140, 140}, &root.transform());
        gear.AddComponent<engine::Image>();
        panel->settingBtn = &gear.AddComponent<engine::Button>();
        ui.Element("Picture", Picture, {300, 300}).AddComponent<engine::Image>();
        engine::GameObject& play = ui.Element("Play", Play, {300, 150});
        play.AddComponent<engine::Image>();
        play.AddComponent<engine::Button>();
        // The pointers and the toggle list are complete before the panel wakes, and one frame runs
        // before a test presses anything.
        panel->Wake();
        ui.ctx.RunFrames(1);
        return *panel;
    }

    // No frame runs between the two halves; a test that cares about the moment of pressing calls
    // ui.Press and ui.Release itself.
    void Click(glm::vec2 at) {
        ui.Press(at);
        ui.Release(at);
    }
    // Rounds to whole frames at 60 a second, so 0.1 s is 6 frames and 0.15 s is 9. Adding 0.5
    // keeps a product just under a whole number from losing a frame.
    void Wait(float seconds) { ui.ctx.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::GameObject& VibrationObject() const { return panel->vibratorBtn->gameObject(); }
    // Reads the marker's own flag, not the hierarchy's, so the answer holds while the closed menu
    // hides the button. The button needs at least one child.
    bool MarkerShown(const engine::Button& b) const {
        return b.transform().Children().front()->gameObject().ActiveSelf();
    }
    float Alpha() const { return VibrationObject().GetComponent<engine::Image>()->color.a; }
    glm::vec3 Place() const { return VibrationObject().transform().LocalPosition(); }
    // Shown and settled at its open place, opaque.
    bool ShowsOpen() const {
        return VibrationObject().ActiveSelf() && glm::distance(Place(), glm::vec3(0, -170, 0)) < 0.01f &&
               Alpha() > 0.999f;
    }
    // Compared exactly, unlike the open state: the close has to finish by setting the end values,
    // not by coming near them.
    bool ShowsClosed() const {
        return !VibrationObject().ActiveSelf() && Place() == glm::vec3(0.0f) && Alpha() == 0.0f;
    }

    quillory_test::UiTestScene ui;
    // Points at a component in ui's scene; set by Wake.
    SettingPanel* panel = nullptr;
};

class SettingPanelTest : public ::testing::Test, protected Menu {};

// Each case needs its own scene and store, hence a local Menu in place of the fixture. A missing
// value counts as on; of the stored ones only 1 does, so 2 reads as off.
TEST(SettingPanel, WakeReadsTheStoredSwitchAndStartsClosed) {
    const struct {
        std::optional<int> stored;
        bool on;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}};
    for (const auto& c : cases) {
        Menu fresh;
        if (c.stored) fresh.ui.ctx.Prefs().SetInt("VibratorEnable", *c.stored);
        SettingPanel& p = fresh.Wake();
        EXPECT_EQ(p.vibrator, c.on) << c.stored.value_or(-1);
        EXPECT_EQ(fresh.MarkerShown(*p.vibratorBtn), !c.on) << "the marker shows exactly when off";
        EXPECT_FALSE(p.IsOpen());
        EXPECT_TRUE(fresh.ShowsClosed());
        EXPECT_EQ(engine::Haptics::Get().VibrationEnabled(), c.on) << "the haptics switch agrees";
    }
}

TEST_F(SettingPanelTest, GearOpensWithASlideAndFadeAndClosesTheSameWayBack) {
    Wake();
    Click(Gear);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(VibrationObject().ActiveSelf());
    // The slide takes 0.2 s, so this stops half way, and the next wait ends 0.05 s after it has
    // finished.
    Wait(0.1f);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_LT(Place().y, -20.0f);
    EXPECT_GT(Place().y, -170.0f) << "half way out";
    Wait(0.15f);
    EXPECT_TRUE(ShowsOpen());
    EXPECT_EQ(panel->toggles[0].button->gameObject().ActiveSelf(), true) << "the sound button opens too";

    Click(Gear);
    EXPECT_FALSE(panel->IsOpen());
    Wait(0.1f);
    EXPECT_TRUE(VibrationObject().ActiveSelf()) << "still sliding back";
    Wait(0.15f);
    EXPECT_TRUE(ShowsClosed());
    EXPECT_FALSE(panel->toggles[0].button->gameObject().ActiveSelf());
}

TEST_F(SettingPanelTest, ReopeningWhileItClosesIsNotUndoneByTheCloseFinishing) {
    Wake();
    Click(Gear);
    Wait(0.3f);
    Click(Gear);  // closing: 0.2 s to go
    Wait(0.05f);
    Click(Gear);  // open again before the close is over
    // The abandoned close would have ended 0.15 s into this wait and hidden the button; the wait
    // runs well past that.
    Wait(0.5f);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(ShowsOpen()) << "the button stays shown, where it belongs";
}

TEST_F(SettingPanelTest, ThreePressesFlipOnceAndMarkerKeyAndHapticsAgree) {
    Wake();
    auto device = std::make_shared<engine::RecordingHapticBackend>();
    engine::Haptics::Get().SetBackend(device);
    Click(Gear);
    Wait(0.3f);
    // Starting from on, the presses give off, on, off: an odd number ends switched, and the
    // marker, the key and the haptics have to follow every flip.
    for (int i = 0; i < 3; ++i) Click(Vibration);
    EXPECT_FALSE(panel->vibrator);
    EXPECT_TRUE(MarkerShown(*panel->vibratorBtn));
    EXPECT_EQ(ui.ctx.Prefs().GetInt("VibratorEnable", -1), 0);
    EXPECT_FALSE(engine::Haptics::Get().VibrationEnabled());
    engine::Haptics::Get().Play(engine::HapticType::LightImpact);
    EXPECT_EQ(device->Count("impact"), 0) << "no tick from the buttons, and none while off";
    EXPECT_TRUE(panel->IsOpen()) << "pressing a button of the menu keeps it open";

    // The sound switch beside it: its own key, its own marker.
    Click(Sound);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(ui.ctx.Prefs().GetInt(engine::Audio::SwitchKey, -1), 0);
    EXPECT_FALSE(engine::Audio::Get().SoundEnabled());
    EXPECT_TRUE(MarkerShown(*panel->toggles[0].button));
    EXPECT_FALSE(panel->toggles[0].on);
    EXPECT_EQ(ui.ctx.Prefs().GetInt("VibratorEnable", -1), 0) << "vibration untouched";
}

TEST_F(SettingPanelTest, APressAnywhereOutsideTheMenuClosesItButItsOwnButtonsLeaveItOpen) {
    Wake();
    Click(Picture);  // closed: nothing to do
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(ShowsClosed());

    const struct {
        const char* what;
        glm::vec2 at;
    } outside[] = {
        {"the 3D scene (a tap on the desk)", Scene}, {"another button", Play}, {"a picture", Picture}};
    // Each round reopens the menu, so the wait at its end has to outlast the close. The press on
    // Vibration also flips that switch every time, which this test leaves unchecked.
    for (const auto& c : outside) {
        Click(Gear);
        Wait(0.3f);
        Click(Vibration);
        EXPECT_TRUE(panel->IsOpen()) << "the menu's own switch leaves it open";
        ui.Press(c.at);
        EXPECT_FALSE(panel->IsOpen()) << c.what << ": closed as the press begins";
        ui.Release(c.at);
        Wait(0.3f);
        EXPECT_TRUE(ShowsClosed()) << c.what;
    }
}

TEST_F(SettingPanelTest, TheBackKeyClosesAnOpenMenuOnly) {
    Wake();
    // The result says whether the key was used: false leaves it to others, true means the menu
    // took it.
    EXPECT_FALSE(engine::BackKey::Get().Press()) << "closed: the key is left for pausing";
    Click(Gear);
    EXPECT_TRUE(engine::BackKey::Get().Press());
    EXPECT_FALSE(panel->IsOpen());
    Wait(0.3f);
    EXPECT_TRUE(ShowsClosed());
}

// The bare button has no child at all. The call is static, so no panel is woken; the one error has
// to name the object so it can be found.
TEST_F(SettingPanelTest, AButtonWithoutItsMarkerIsReportedNotACrash) {
    engine::LogCapture log(ui.ctx.log);
    engine::GameObject& bare = ui.Element("Bare", {0, 0}, {100, 100});
    engine::Button& button = bare.AddComponent<engine::Button>();
    SettingPanel::ActiveChild(button, true);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Bare"));
}

}  // namespace
