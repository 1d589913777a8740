/*
 * Checks the tween drivers, components that bring one value of an object, such as its scale,
 * colour or angles, to a target over a duration. A tween starts either through a shortcut
 * function, which adds or reuses the object's driver, or through a Do method on a driver added by
 * hand; the two differ in whether an earlier completion action survives a restart. The tests then
 * run frames of 1/60 s and check the value, the completions and whether the driver still runs.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "anim/VeyTweenAnchorPosDriver.h"
#include "anim/VeyTweenColorDriver.h"
#include "anim/VeyTweenExtension.h"
#include "anim/VeyTweenPositionDriver.h"
#include "anim/VeyTweenRotationDriver.h"
#include "anim/VeyTweenScaleDriver.h"
#include "support/anim/DriverKit.h"

namespace {

bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST(TweenDriverTest, ScaleLandsExactlyOnTheEndFrameAndCompletesOnce) {
    DriverKit kit;
    engine::GameObject& go = kit.Object();
    int completions = 0;
    glm::vec3 scaleSeenByCompletion{0.0f};
    VeyTweenExtension::VeyTweenDoScale(go.transform(), glm::vec3(2.0f), 0.3f).OnComplete([&] {
        ++completions;
        scaleSeenByCompletion = go.transform().LocalScale();
    });
    int firstMoved = -1;
    int completedOn = -1;
    for (int frame = 0; frame < 60; ++frame) {
        kit.Frames(1);
        // Frames are counted from the first visible movement, so the result does not depend on
        // whether the freshly added driver already steps in its first frame. Both ends count,
        // hence the + 1 below.
        if (firstMoved < 0 && go.transform().LocalScale().x > 1.0f) firstMoved = frame;
        if (completedOn < 0 && completions > 0) completedOn = frame;
        if (completions == 0) {
            EXPECT_LT(go.transform().LocalScale().x, 2.0f) << frame;
        }
    }
    ASSERT_GE(firstMoved, 0);
    // 0.3 s is 18 frames; float error in the countdown may need the 18th or a 19th.
    EXPECT_GE(completedOn - firstMoved + 1, 18);
    EXPECT_LE(completedOn - firstMoved + 1, 19);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scaleSeenByCompletion, glm::vec3(2.0f));
    EXPECT_EQ(go.transform().LocalScale(), glm::vec3(2.0f));
}

TEST(TweenDriverTest, LongFrameStepsPastTheEndButShowsTheTarget) {
    DriverKit kit;
    engine::GameObject& go = kit.Object();
    auto& driver = go.AddComponent<VeyTweenPositionDriver>();
    kit.Frames(1);
    int completions = 0;
    driver.DoMove({4, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    // One frame of 2 s against a 0.5 s move: at 8 units a second an unlimited step would reach x =
    // 16, yet the object must stand at exactly 4.
    kit.ctx.RunFrames(1, 2.0f);
    EXPECT_EQ(go.transform().Position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(completions, 1);
    kit.Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST(TweenDriverTest, FadeKeepsTheStartColourAndOverwritesOtherWriters) {
    DriverKit kit;
    engine::GameObject& go = kit.Object();
    auto& image = go.AddComponent<engine::Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    // The fade takes red, green and blue from the image at its start and changes alpha alone, so
    // it ends on the start colour with alpha 0.
    VeyTweenExtension::VeyTweenDoFade(image, 0.0f, 0.5f);
    kit.Frames(5);
    image.color = {1, 0, 0, 1};  // another writer mid-tween loses to the driver's own running colour
    kit.Frames(1);
    EXPECT_NEAR(image.color.r, 0.2f, 1e-5f);
    EXPECT_NEAR(image.color.g, 0.4f, 1e-5f);
    EXPECT_LT(image.color.a, 1.0f);
    kit.Frames(40);
    EXPECT_EQ(image.color, engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST(TweenDriverTest, ShortcutRestartsFromNowAndDropsTheEarlierCompletion) {
    DriverKit kit;
    engine::GameObject& go = kit.Object();
    auto& image = go.AddComponent<engine::Image>();
    int first = 0;
    int second = 0;
    VeyTweenDriverBase& a = VeyTweenExtension::VeyTweenDoFade(image, 0.0f, 1.0f).OnComplete([&] { ++first; });
    kit.Frames(31);  // about half way
    const float midAlpha = image.color.a;
    VeyTweenDriverBase& b =
        VeyTweenExtension::VeyTweenDoFade(image, 0.0f, 1.0f).OnComplete([&] { ++second; });
    EXPECT_EQ(&a, &b);  // one driver per object, reused
    EXPECT_EQ(go.GetComponents<VeyTweenColorDriver>().size(), 1u);
    // With alpha near 0.5 at the restart, half of the new second leaves about 0.25. A restart from
    // full alpha would show 0.5, and the old tween would be near 0.
    kit.Frames(30);
    EXPECT_NEAR(image.color.a, midAlpha * 0.5f, 0.02f);  // restarted from the colour at that moment
    kit.Frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(TweenDriverTest, DirectRestartKeepsTheCompletionAction) {
    DriverKit kit;
    engine::GameObject& go = kit.Object();
    auto& driver = go.AddComponent<VeyTweenScaleDriver>();
    kit.Frames(1);
    int completions = 0;
    driver.DoScale(glm::vec3(2.0f), 0.1f).OnComplete([&] { ++completions; });
    kit.Frames(10);
    ASSERT_EQ(completions, 1);
    // A direct Do call keeps the stored action, so it runs a second time without a new OnComplete.
    // Clear it before reusing a driver for something else.
    driver.DoScale(glm::vec3(3.0f), 0.1f);
    kit.Frames(10);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(go.transform().LocalScale(), glm::vec3(3.0f));
    driver.ClearCompleteAction().InvokeCompleteAction();
    EXPECT_EQ(completions, 2);
}

TEST(TweenDriverTest, AnchorPosYHoldsTheStartXEvenWhenSomethingElseMovesIt) {
    DriverKit kit;
    engine::GameObject& canvas = kit.Object("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& go = kit.UiObject("Bubble", &canvas.transform());
    auto& rect = *go.GetComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({30, 10});
    auto& driver = go.AddComponent<VeyTweenAnchorPosDriver>();
    kit.Frames(1);
    driver.DoAnchorPosY(110, 1.0f);
    kit.Frames(30);
    // 10 + 100 * 0.5 is 60. One frame is worth about 1.67 units, so a tolerance of 1 catches a
    // single lost or extra frame.
    EXPECT_NEAR(rect.AnchoredPosition().y, 60, 1.0f);
    rect.SetAnchoredPosition({80, rect.AnchoredPosition().y});
    kit.Frames(1);
    EXPECT_NEAR(rect.AnchoredPosition().x, 80, 1e-3f);  // moved by zero per second
    // Before the last frame the driver adds a step to the current position, so a foreign x
    // survives; the last frame writes the full target, start x included.
    kit.Frames(40);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(30, 110));  // snapped back to the start x
}

TEST(TweenDriverTest, OneAxisEulerKeepsTheOtherAnglesInItsOwnSpace) {
    DriverKit kit;
    engine::GameObject& parent = kit.Object("Parent");
    // The turned parent makes world and local angles differ, so a driver that took the kept y and
    // z from the wrong space would miss the values below.
    parent.transform().SetEulerAngles({0, 90, 0});
    engine::GameObject& go = kit.Object("Hammer", &parent.transform());
    go.transform().SetLocalEulerAngles({10, 20, 30});
    auto& driver = go.AddComponent<VeyTweenRotationDriver>();
    kit.Frames(1);

    const glm::vec3 world = go.transform().EulerAngles();
    driver.DoEulerX(40, 0.5f);
    kit.Frames(40);
    EXPECT_TRUE(Near(go.transform().EulerAngles(), {40, world.y, world.z}));

    go.transform().SetLocalEulerAngles({10, 20, 30});
    driver.DoLocalEulerX(50, 0.5f);
    kit.Frames(10);
    const glm::vec3 mid = go.transform().LocalEulerAngles();
    EXPECT_GT(mid.x, 10);
    EXPECT_LT(mid.x, 50);
    EXPECT_NEAR(mid.y, 20, 1e-2f);
    kit.Frames(30);
    EXPECT_TRUE(Near(go.transform().LocalEulerAngles(), {50, 20, 30}));
}

TEST(TweenDriverTest, ZeroOrNegativeDurationNeverMovesNorCompletes) {
    for (const float duration : {0.0f, -1.0f}) {
        DriverKit kit;
        engine::GameObject& go = kit.Object();
        go.transform().SetPosition({1, 2, 3});
        int completions = 0;
        auto& driver = go.AddComponent<VeyTweenPositionDriver>();
        // The call is accepted, but the driver does not run and the action is not called, so
        // nothing may rely on completion here.
        driver.DoLocalMove({9, 9, 9}, duration).OnComplete([&] { ++completions; });
        kit.Frames(120);
        EXPECT_EQ(go.transform().Position(), glm::vec3(1, 2, 3)) << duration;
        EXPECT_EQ(completions, 0) << duration;
        EXPECT_FALSE(driver.Running());
    }
}

TEST(TweenDriverTest, InactiveObjectPausesAndResumesWithItsRemainingTime) {
    DriverKit kit;
    engine::GameObject& go = kit.Object();
    auto& driver = go.AddComponent<VeyTweenScaleDriver>();
    kit.Frames(1);
    driver.DoScale(glm::vec3(3.0f), 1.0f);
    kit.Frames(30);
    go.SetActive(false);
    const glm::vec3 held = go.transform().LocalScale();
    kit.Frames(100);
    EXPECT_EQ(go.transform().LocalScale(), held);
    go.SetActive(true);
    // 30 frames before the pause and 20 after make 50 of 60, so the tween must still run; 15 more
    // pass its end. Had time run on while inactive, it would be over here.
    kit.Frames(20);
    EXPECT_TRUE(driver.Running());
    kit.Frames(15);
    EXPECT_EQ(go.transform().LocalScale(), glm::vec3(3.0f));
}

TEST(TweenDriverTest, MissingComponentFailsOnStartNamingTheObject) {
    DriverKit kit;
    engine::GameObject& go = kit.Object("Bare");
    // Adding a driver to an object without the component it needs raises nothing; the error comes
    // from the first Do call.
    auto& anchor = go.AddComponent<VeyTweenAnchorPosDriver>();
    auto& colour = go.AddComponent<VeyTweenColorDriver>();
    EXPECT_THROW((void)anchor.DoAnchorPos({1, 1}, 1), std::runtime_error);
    EXPECT_FALSE(anchor.Running()) << "a start that failed must not leave a tween to step";
    try {
        (void)colour.DoFade(0, 1);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Bare'"), std::string::npos);
    }
}

}  // namespace
