/*
 * Checks which presses count as clicks on a button, which element takes a press where several
 * overlap, and how the button's tint follows its state. The fixture puts one 200 by 100 button
 * with an image at the origin and counts its clicks through a listener. Tests drive it with Press,
 * Hold and Release in that order, and convert positions with Screen when they ask the event system
 * directly. Covers, an icon, a second canvas and a collider are placed around the button to see
 * which one answers. The click event's listener list is also tested by itself, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "support/engine/UiTestScene.h"

using namespace engine;

namespace {

class ButtonTest : public ::testing::Test, protected quillory_test::UiTestScene {
protected:
    ButtonTest() {
        GameObject& o = Element("button", {0, 0}, {200, 100});
        o.AddComponent<Image>();
        button = &o.AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyForAPressAndReleaseBothOverIt) {
    // The first point is inside the button's 200 by 100 area, the second well outside it.
    const glm::vec2 on{50, 20}, off{300, 300};
    const struct {
        const char* name;
        glm::vec2 press, drag, release;
        bool interactable;
        // The expected count. In the loop, plain clicks is the fixture's counter and c.clicks is
        // this field.
        int clicks;
    } cases[] = {
        {"press and release on it", on, on, on, true, 1},
        {"slid off and released outside", on, off, off, true, 0},
        {"slid off and back before release", on, off, on, true, 1},
        {"pressed outside, released on it", off, on, on, true, 0},
        {"not interactable", on, on, on, false, 0},
    };
    // Every row ends with a release, so no press is still held when the next row begins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button->interactable = c.interactable;
        Press(c.press);
        Hold(c.drag);
        EXPECT_EQ(clicks, 0) << "nothing before the release";
        Release(c.release);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, AnImageDrawnOverItTakesThePress) {
    // Added after the button on the same canvas, so it is drawn later and is the first to be asked
    // for the press.
    GameObject& cover = Element("cover", {0, 0}, {1080, 1920});
    auto& image = cover.AddComponent<Image>();
    // With a radial fill, an amount of 1 covers the whole rectangle and 0 leaves nothing that
    // could be hit.
    image.fillMethod = FillMethod::Radial360;
    const struct {
        const char* name;
        float fill;
        bool raycastTarget;
        int clicks;
    } cases[] = {
        {"a cover drawn over it", 1.0f, true, 0},
        {"an open cover (fill 0) draws nothing", 0.0f, true, 1},
        {"a cover that lets presses through", 1.0f, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        image.fillAmount = c.fill;
        image.raycastTarget = c.raycastTarget;
        Press({0, 0});
        Release({0, 0});
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, ChildrenOfTheButtonPressItAndHiddenOnesDoNot) {
    // As a child, the icon is drawn over the button and is hit first; the press must go up to the
    // button that owns it.
    GameObject& icon = Element("icon", {0, 0}, {80, 80}, &button->transform());
    icon.AddComponent<Image>();
    Press({0, 0});
    EXPECT_EQ(EventSystem::Get().ElementAt(Screen({0, 0})), button) << "the icon answers for its button";
    Release({0, 0});
    EXPECT_EQ(clicks, 1);

    // Hiding the button hides its child icon as well, so nothing at all answers at this point.
    button->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Get().ElementAt(Screen({0, 0})), nullptr);
    Press({0, 0});
    // Shown again before the release, so that the release does land on a visible button and only
    // the missing press can prevent a click.
    button->gameObject().SetActive(true);
    Release({0, 0});
    EXPECT_EQ(clicks, 1) << "a press made while it was hidden is not its press";
}

TEST_F(ButtonTest, ShowsItsPressedAndDisabledLooksOnItsImage) {
    auto* image = button->GetComponent<Image>();
    Press({0, 0});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->stateTint, button->pressedTint);
    // The pointer is still down here, but 400 is far beyond the button's half width of 100.
    Hold({400, 0});
    EXPECT_FALSE(button->IsPressed()) << "slid off: it looks released";
    EXPECT_EQ(image->stateTint, Color::White());
    Release({400, 0});
    button->interactable = false;
    // interactable is a plain field and setting it runs no code, so the tint changes only once a
    // tick has looked at it.
    ctx.Tick(Dt);
    EXPECT_EQ(image->stateTint, button->disabledTint);
}

TEST(ButtonClickedEvent, ListenersAddedAndRemovedEvenWhileAClickRuns) {
    ButtonClickedEvent event;
    std::string heard;
    // Declared ahead of the first listener, which captures it by reference and reads the id only
    // when the event runs, after it has been assigned below.
    ButtonClickedEvent::ListenerId second = 0;
    event.AddListener([&] {
        heard += "a";
        // The first listener runs on the second Invoke too, when this id is long gone; removing it
        // again must do nothing.
        event.RemoveListener(second);                 // removed before its turn: not called
        event.AddListener([&] { heard += "late"; });  // hears the next click
    });
    second = event.AddListener([&] { heard += "b"; });
    const auto third = event.AddListener([&] { heard += "c"; });
    // The list loses one entry and gains one while it is being walked. The newcomer is not called
    // in this round, so the result is "ac".
    event.Invoke();
    EXPECT_EQ(heard, "ac");
    heard.clear();
    event.RemoveListener(third);
    // The first listener adds another latecomer, and only the one from the previous click is
    // heard: "a", then "late".
    event.Invoke();
    EXPECT_EQ(heard, "alate");
    EXPECT_EQ(event.ListenerCount(), 3u);  // the first and the two it added
    event.RemoveAllListeners();
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, "");
}

// A press on a button in front of the 3D scene reaches no collider behind it.
struct PressRecorder final : ComponentOf<PressRecorder>, IPointerDownHandler {
    // Must be set before the first press, since the handler writes through it without a check.
    int* presses = nullptr;
    void OnPointerDown(const PointerEventData&) override { ++*presses; }
};

TEST_F(ButtonTest, APressOnTheInterfaceNeverReachesTheSceneBehindIt) {
    GameObject& cam = ctx.scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -30});
    cam.AddComponent<Camera>();
    GameObject& box = ctx.scene.CreateObject("pen");
    box.AddComponent<BoxCollider>().size = glm::vec3(20.0f);  // fills the view
    int presses = 0;
    box.AddComponent<PressRecorder>().presses = &presses;
    // Lets presses reach colliders in the scene. Without this step the zero below would prove
    // nothing; the later press beside the button shows that it works.
    ctx.StepService<PointerEvents>(FramePhase::Pointer);

    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Get().Selected(), button);
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI(Screen({0, 0})));

    Press({0, 400});  // beside the button: the pen behind is pressed
    Release({0, 400});
    EXPECT_EQ(presses, 1);
    // A press on no interface element also clears the selection that the button got from its
    // click.
    EXPECT_EQ(EventSystem::Get().Selected(), nullptr);
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(Screen({0, 400})));
}

}  // namespace

namespace {

TEST_F(ButtonTest, ACanvasDrawnBelowTakesPressesOnlyWhereNothingIsAbove) {
    GameObject& lower = ctx.scene.CreateObject("Lower canvas");
    auto& canvas = lower.AddComponent<Canvas>();
    GameObject& sheet = ctx.scene.CreateObject("sheet", &lower.transform());
    auto& rect = sheet.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the sheet over its whole canvas.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    sheet.AddComponent<Image>();
    // Made later, at the same order: drawn last, it takes the press.
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(clicks, 0);
    canvas.sortingOrder = -1;  // now drawn first, under the button's canvas
    // The new order is taken up in a tick, so it has to run before the next press.
    ctx.Tick(Dt);
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
    // 400 lies beyond the button's half width of 100, so the lower canvas's sheet still answers
    // there.
    EXPECT_EQ(EventSystem::Get().ElementAt(Screen({400, 0})), sheet.GetComponent<Image>());
}

}  // namespace
