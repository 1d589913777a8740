/*
 * Exercises the Extend helpers on live objects: copying templates, delayed destruction, surviving
 * a scene load, reparenting, logging, colour tags and timing. The fixture supplies ctx, with
 * separate template and live scenes, and logs, which collects the lines written. Tests build
 * objects in ctx, pass them to a helper, then inspect transforms, or handles after frames have
 * run. Tests that index into logs need it to start empty. Colorful only turns text into text, so
 * its test does without the fixture.
 */
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tools/Extend.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Util::Tools::Extend;

namespace {

using ExtendTest = FrameworkTest;

// Compares by distance, so a single tolerance covers all three axes together. Euler angles go
// through as plain numbers: 0 and 360 degrees would count as different. On failure only a, the
// actual value, is printed.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
}

TEST_F(ExtendTest, InstantiateCopiesATemplateIntoTheLiveSceneUnderItsExactName) {
    engine::GameObject& tpl = ctx.templates.CreateObject("Sheet");
    tpl.transform().SetPosition({1, 2, 3});
    // The child shows that a copy takes the whole hierarchy, not just the root object.
    ctx.templates.CreateObject("Corner", &tpl.transform());

    engine::GameObject& copy = Extend::Instantiate(tpl);
    EXPECT_EQ(copy.name, "Sheet");
    EXPECT_EQ(&copy.scene(), &ctx.scene);
    ExpectNear(copy.transform().Position(), {1, 2, 3});
    EXPECT_NE(copy.transform().Find("Corner"), nullptr);
}

TEST_F(ExtendTest, InstantiatePlacesTheCopy) {
    engine::GameObject& tpl = ctx.templates.CreateObject("Item");
    engine::GameObject& anchor = ctx.scene.CreateObject("Anchor");
    anchor.transform().SetPosition({4, 0, 0});
    anchor.transform().SetEulerAngles({0, 90, 0});
    const glm::vec3 there{0, 1, 0};

    // The template's own place and turn are never set, so the expected values can only have come
    // from the anchor.
    engine::GameObject& atAnchor = Extend::Instantiate(tpl, anchor.transform());
    ExpectNear(atAnchor.transform().Position(), {4, 0, 0});
    ExpectNear(atAnchor.transform().EulerAngles(), {0, 90, 0});

    engine::GameObject& byQuat = Extend::Instantiate(tpl, there, engine::EulerToQuat({0, 0, 30}));
    ExpectNear(byQuat.transform().Position(), there);
    ExpectNear(byQuat.transform().EulerAngles(), {0, 0, 30});

    engine::GameObject& byEuler = Extend::Instantiate(tpl, there, glm::vec3(60, 0, 0));
    ExpectNear(byEuler.transform().EulerAngles(), {60, 0, 0});

    // Four zeros have no length and so describe no rotation; the copy must get the identity
    // instead, whose w is 1.
    engine::GameObject& byZeros = Extend::Instantiate(tpl, there, glm::quat(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(byZeros.transform().Rotation().w, 1) << "four zeros read as no turn";
}

TEST_F(ExtendTest, DestoryWaitsForItsDelay) {
    // Handles rather than references, because these objects are meant to disappear: a handle turns
    // false once its object is gone, while a reference would dangle.
    engine::Handle<engine::GameObject> later(&ctx.scene.CreateObject("Later"));
    engine::Handle<engine::GameObject> byTransform(&ctx.scene.CreateObject("ByTransform"));
    Extend::Destory(*later, 0.5f);
    Extend::Destory(byTransform->transform());
    // One frame is enough for the call without a delay, but covers only 0.1 s of the other's 0.5
    // s.
    ctx.RunFrames(1, 0.1f);
    EXPECT_FALSE(byTransform);
    EXPECT_TRUE(later);
    // Brings the total to 0.6 s, clearly past the delay, so rounding in the summed 0.1 s frames
    // cannot decide the result.
    ctx.RunFrames(5, 0.1f);
    EXPECT_FALSE(later);
}

TEST_F(ExtendTest, DontDestorySurvivesSceneLoads) {
    engine::Handle<engine::GameObject> kept(&Extend::DontDestory(ctx.scene.CreateObject("Kept")));
    engine::Handle<engine::GameObject> dropped(&ctx.scene.CreateObject("Dropped"));
    ctx.scene.LoadFresh();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(ExtendTest, SetParentKeepsWorldOrLocalPlacement) {
    engine::GameObject& parent = ctx.scene.CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    engine::GameObject& world = ctx.scene.CreateObject("World");
    engine::GameObject& object = ctx.scene.CreateObject("Object");
    engine::GameObject& ui = ctx.scene.CreateObject("UI");
    // All three start at x = 1 with the parent at x = 10, so the two modes give different results.
    // Keeping the world place leaves x at 1, while keeping the local numbers gives 10 + 1 = 11.
    // Only the call passing true does the latter; passing false or giving no flag keeps the world
    // place.
    for (engine::GameObject* go : {&world, &object, &ui}) go->transform().SetPosition({1, 0, 0});

    EXPECT_EQ(&Extend::SetParent(world, parent.transform()), &world);
    EXPECT_EQ(&Extend::SetParent(object, parent, false), &object);
    EXPECT_EQ(&Extend::SetParent(ui, parent, true), &ui);
    for (engine::GameObject* go : {&world, &object, &ui})
        EXPECT_EQ(go->transform().Parent(), &parent.transform());
    ExpectNear(world.transform().Position(), {1, 0, 0});
    ExpectNear(object.transform().Position(), {1, 0, 0});
    ExpectNear(ui.transform().LocalPosition(), {1, 0, 0});
    ExpectNear(ui.transform().Position(), {11, 0, 0});
}

TEST_F(ExtendTest, LogWritesAnyValueAtItsLevel) {
    Extend::Log("ready");
    Extend::Warn(42);
    Extend::Error(std::string("bad"));
    Extend::Log(true);
    // Stops the test on a wrong count, since the loop below indexes one line per expected entry.
    ASSERT_EQ(logs.Lines().size(), 4u);
    const std::vector<std::pair<engine::LogLevel, std::string>> expected = {
        {engine::LogLevel::Info, "ready"},
        {engine::LogLevel::Warning, "42"},
        {engine::LogLevel::Error, "bad"},
        {engine::LogLevel::Info, "True"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(logs.Lines()[i].level, expected[i].first);
        EXPECT_EQ(logs.Lines()[i].text, expected[i].second);
    }
}

TEST(ColorfulTest, WrapsTextInColourTags) {
    EXPECT_EQ(Extend::Colorful("key", "red"), "<color=red>key</color>");
    struct Case {
        engine::Color color;
        const char* expected;
    };
    // Each channel is clamped to 0..1, scaled by 255, rounded and written as two upper-case hex
    // digits. In the last case 0.1 gives 25.5, so 26 or 1A; 0.2 gives 51 or 33; 0.3 gives 76.5, so
    // 77 or 4D.
    const std::vector<Case> cases = {
        {engine::Color::Yellow(), "<color=#FFEB04>key</color>"},
        {{0.5f, 0.5f, 0.5f, 0.0f}, "<color=#808080>key</color>"},   // 127.5 rounds up; alpha is not written
        {{2.0f, -1.0f, 0.0f, 1.0f}, "<color=#FF0000>key</color>"},  // clamped
        {{0.1f, 0.2f, 0.3f, 1.0f}, "<color=#1A334D>key</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extend::Colorful("key", c.color), c.expected);
}

TEST_F(ExtendTest, CodeCostRunsTheActionOnceAndLogsItsMilliseconds) {
    int runs = 0;
    Extend::CodeCost([&] { ++runs; }, "LoadLevel");
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, engine::LogLevel::Info);
    const std::string& line = logs.Lines()[0].text;
    const std::string prefix = "<color=#FFEB04>LoadLevel</color> => ";
    // Must hold before the next step: it proves the line is at least as long as the prefix, so
    // cutting the prefix off cannot throw.
    ASSERT_EQ(line.substr(0, prefix.size()), prefix);
    const std::string ms = line.substr(prefix.size());
    // The measured time differs from run to run, so only its form is checked: digits and a point,
    // with no sign, exponent or unit.
    EXPECT_EQ(ms.find_first_not_of("0123456789."), std::string::npos) << ms;
    EXPECT_NE(ms.find('.'), std::string::npos) << "written with its fractional digits";
    // A null action is refused with an exception; the label may be left out.
    EXPECT_THROW(Extend::CodeCost(nullptr), std::invalid_argument);
}

}  // namespace
