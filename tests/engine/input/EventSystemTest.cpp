/*
 * Registers screen areas for owners and asks which one lies under a point. A higher order wins,
 * and among equal orders the later registration does. Whether an owner is active and enabled is
 * taken into account when the question is asked, so hiding or showing it needs no new
 * registration. An owner can also supply a hit test that answers in place of its rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/input/EventSystem.h"

using namespace engine;

namespace {

// An owner that is a component, so that disabling can be tested apart from deactivating an object.
struct Panel final : ComponentOf<Panel> {};

// A centre of 100 and a half size of 50 give a span from 50 to 150. The lower edge counts as
// inside and the upper edge does not.
ScreenRect Square(glm::vec2 centre, float half) {
    return {centre - glm::vec2(half), centre + glm::vec2(half)};
}

TEST(EventSystemTest, TopmostAreaWinsByOrderThenLaterRegistration) {
    Context ctx;
    GameObject& back = ctx.scene.CreateObject("back");
    GameObject& front = ctx.scene.CreateObject("front");
    GameObject& popup = ctx.scene.CreateObject("popup");
    EventSystem& ui = EventSystem::Get();
    // Both areas use the default order, so at the shared centre the one registered second is on
    // top.
    ui.SetHitRect(back, Square({100, 100}, 50));
    ui.SetHitRect(front, Square({100, 100}, 10));
    EXPECT_EQ(ui.ElementAt({100, 100}), &front);
    EXPECT_EQ(ui.ElementAt({140, 140}), &back);
    EXPECT_EQ(ui.ElementAt({150, 100}), nullptr) << "the far edge is outside";
    EXPECT_EQ(ui.ElementAt({50, 50}), &back) << "the near corner is inside";

    // Set again every frame, an area keeps its place among equals.
    ui.SetHitRect(back, Square({100, 100}, 50));
    // Had setting the area again counted as a new registration, back would now cover front.
    EXPECT_EQ(ui.ElementAt({100, 100}), &front);

    ui.SetHitRect(popup, Square({100, 100}, 50), -1);
    EXPECT_EQ(ui.ElementAt({100, 100}), &front) << "a lower order stays below";
    // Setting an area again with another order does move it, from the bottom to the top.
    ui.SetHitRect(popup, Square({100, 100}, 50), 1);
    EXPECT_EQ(ui.ElementAt({100, 100}), &popup);

    ui.Remove(popup);
    ui.Remove(front);
    EXPECT_EQ(ui.ElementAt({100, 100}), &back);
}

TEST(EventSystemTest, HiddenOrGoneOwnersBlockNothing) {
    Context ctx;
    EventSystem& ui = EventSystem::Get();
    GameObject& hidden = ctx.scene.CreateObject("hidden");
    GameObject& panelObject = ctx.scene.CreateObject("panel");
    Panel& panel = panelObject.AddComponent<Panel>();
    GameObject& gone = ctx.scene.CreateObject("gone");
    // Owners are passed as plain objects, so game objects and components can be mixed. All three
    // areas are equal and would be hit at this point.
    for (Object* owner : std::initializer_list<Object*>{&hidden, &panel, &gone})
        ui.SetHitRect(*owner, Square({100, 100}, 50));

    // Three ways for an owner to drop out: its object is inactive, the component is disabled, or
    // it has been destroyed, which takes a frame to apply.
    hidden.SetActive(false);
    panel.SetEnabled(false);
    ctx.scene.Destroy(gone);
    ctx.RunFrames(1);
    EXPECT_EQ(ui.ElementAt({100, 100}), nullptr);

    panel.SetEnabled(true);
    // The area was kept while its owner was disabled and works again without being set.
    EXPECT_EQ(ui.ElementAt({100, 100}), &panel);
}

TEST(EventSystemTest, HitTestAnswersForItsOwnElementsAndPointerPositionIsTheDefault) {
    Context ctx;
    EventSystem& ui = EventSystem::Get();
    GameObject& canvas = ctx.scene.CreateObject("canvas");
    GameObject& button = ctx.scene.CreateObject("button", &canvas.transform());
    // The rectangle spans -1000 to 1000, so both pointer positions below lie inside it and would
    // count as hits without the hit test.
    ui.SetHitRect(canvas, Square({0, 0}, 1000));
    ui.SetHitTest(canvas, [&](const glm::vec2& p) -> Object* { return p.x > 200 ? &button : nullptr; });

    ctx.input.PointerMove({100, 300});
    EXPECT_FALSE(ui.IsPointerOverUI()) << "the hit test replaces the canvas's rectangle";
    ctx.input.PointerMove({300, 300});
    EXPECT_TRUE(ui.IsPointerOverUI());
    // The answer is the button that the hit test returned, not the canvas it is registered for.
    EXPECT_EQ(ui.ElementAt({300, 300}), &button);

    canvas.SetActive(false);
    // The pointer has not moved since the hit above, so the change comes from the canvas alone.
    EXPECT_FALSE(ui.IsPointerOverUI()) << "an inactive canvas asks nothing";
}

}  // namespace
