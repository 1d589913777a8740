/*
 * Checks static helpers that shorten number strings, convert screen and world points to canvas
 * units, find a scene's canvas and cameras, measure meshes, look up components by path, load
 * resources and pick random enum values. A world point goes through the tagged camera to the
 * screen and from there to an offset from the canvas centre. Canvas() and MainCamera() keep what
 * they found, per context, until that object is destroyed, while ScreenToUGUI finds its canvas by
 * name on each call. Scene objects have to exist before the helpers that need them are called,
 * since a missing one ends in an exception.
 */
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/tools/Extend.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Util::Tools::Extend;

namespace {

// The values run from 0 to 3 without a gap. The number of values is given separately in the
// EnumCount specialisation below, so a new suit means raising that count too.
enum class Suit { Hearts, Spades, Clubs, Diamonds };

}  // namespace

// Stands outside the unnamed namespace because a specialisation has to be declared in a scope that
// encloses its primary template.
template <>
struct QUARN::Util::Tools::EnumCount<Suit> : std::integral_constant<int, 4> {};

namespace {

// Allows 0.001 canvas units for float rounding, and checks the axes apart so that a failure names
// the one that is off.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << "y";
}

class ExtendScreenTest : public FrameworkTest {
protected:
    // A bare UI rectangle named "Canvas": nothing re-lays it out, so its size stays what the case says.
    engine::RectTransform& MakeCanvas(glm::vec2 size, const std::string& name = "Canvas") {
        auto& rect = ctx.scene.CreateObject(name).AddComponent<engine::RectTransform>();
        rect.sizeDelta = size;
        return rect;
    }
    // MainCamera() searches by tag and UICamera() by object name, so a test can choose both.
    engine::Camera& MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        engine::GameObject& go = ctx.scene.CreateObject(name);
        go.tag = tag;
        return go.AddComponent<engine::Camera>();
    }
    // Digits('1', 3) gives "1000", a number of zeros + 1 digits.
    static std::string Digits(char first, int zeros) { return first + std::string(zeros, '0'); }
};

TEST_F(ExtendScreenTest, ShortNumStrKeepsFourDigitsAndCutsTrailingZeros) {
    // The first four digits are kept and the rest is cut without rounding, then trailing zeros
    // behind the point go, and the point too if nothing is left after it. So "9999999" gives
    // "9.999M", "12050" gives "12.05K", and "1000001" gives "1M" because its last digit lies
    // beyond the fourth.
    const std::map<std::string, std::string> cases{
        {"0", "0"},           {"100", "100"},       {"999", "999"},           {"1000", "1K"},
        {"1001", "1.001K"},   {"1010", "1.01K"},    {"1200", "1.2K"},         {"1234", "1.234K"},
        {"10000", "10K"},     {"10100", "10.1K"},   {"12050", "12.05K"},      {"100100", "100.1K"},
        {"123456", "123.4K"}, {"1000000", "1M"},    {"1000001", "1M"},        {"9999999", "9.999M"},
        {"1020300", "1.02M"}, {"1000000000", "1B"}, {"2147483647", "2.147B"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Extend::ShortNumStr(in), out) << in;
}

TEST_F(ExtendScreenTest, ShortNumStrNamesEveryDigitGroupAndEndsInEBeyondTheTable) {
    // The position in this list is the number of digit groups behind the leading one: a 1 with six
    // zeros is group 2 and ends in M. The order is therefore part of the check.
    const std::vector<std::string> suffixes{"",   "K",  "M", "B", "t", "q",  "Q",  "S",
                                            "O",  "n",  "d", "U", "D", "T",  "Qt", "Qd",
                                            "Sd", "St", "N", "v", "c", "AM", "PM", "Af"};
    for (int g = 0; g < static_cast<int>(suffixes.size()); ++g)
        EXPECT_EQ(Extend::ShortNumStr(Digits('1', 3 * g)), "1" + suffixes[g]) << "group " << g;
    // The 24 suffixes reach up to 72 digits, and longer numbers all end in E. The digits before
    // the point still follow the length: 73 digits leave one there, and 74 leave two, as in
    // "12.55E".
    EXPECT_EQ(Extend::ShortNumStr(Digits('1', 72)), "1E") << "73 digits";
    EXPECT_EQ(Extend::ShortNumStr("12" + std::string(72, '5')), "12.55E") << "74 digits";
    EXPECT_EQ(Extend::ShortNumStr(Digits('3', 198)), "3E") << "199 digits";
}

TEST_F(ExtendScreenTest, ShortNumStrTakesOtherCharactersAsTheyAreAndNeverReadsPastTheEnd) {
    EXPECT_EQ(Extend::ShortNumStr(""), "");
    EXPECT_EQ(Extend::ShortNumStr("-12"), "-12");
    // Characters are counted, sign included. "-1234" has five, so two stand before the point and
    // the four that are kept give "-1.23".
    EXPECT_EQ(Extend::ShortNumStr("-1234"), "-1.23K");
    EXPECT_EQ(Extend::ShortNumStr("-100"), "-.1K") << "four characters make a thousand";
    // Six characters leave three before the point, and the zero among them stays because just the
    // zeros behind the point are cut.
    EXPECT_EQ(Extend::ShortNumStr("ab0000"), "ab0K");
}

// The two helpers agree on even screens and differ by half a screen pixel, scaled to the canvas,
// on odd ones.
struct ScreenCase {
    engine::Screen screen;
    glm::vec2 canvasSize;
    glm::vec3 point;
    glm::vec2 ugui;    // ScreenToUGUI
    glm::vec2 anchor;  // ScreenToAnchorPos with the same canvas size
};

TEST_F(ExtendScreenTest, ScreenPointsBecomeOffsetsFromTheCentreInCanvasUnits) {
    // For the point {405, 240} on a 540 by 960 screen, the offset from the centre is 135 and -240
    // pixels. The canvas is twice the screen size, which gives {270, -480}. On the screen 541
    // wide, ScreenToUGUI subtracts 270 and gets 0.5 * 2 = 1, while ScreenToAnchorPos subtracts
    // 270.5 and gets 0.
    const std::vector<ScreenCase> cases{
        {{540, 960}, {1080, 1920}, {270, 480, 0}, {0, 0}, {0, 0}},
        {{540, 960}, {1080, 1920}, {0, 0, 0}, {-540, -960}, {-540, -960}},
        {{540, 960}, {1080, 1920}, {540, 960, 7}, {540, 960}, {540, 960}},  // z plays no part
        {{540, 960}, {1080, 1920}, {405, 240, 0}, {270, -480}, {270, -480}},
        {{1080, 1920}, {1080, 1920}, {810, 1440, 0}, {270, 480}, {270, 480}},
        // An odd screen: the whole-pixel half leaves half a pixel at the exact centre.
        {{541, 961}, {1082, 1922}, {270.5f, 480.5f, 0}, {1, 1}, {0, 0}},
        {{541, 961}, {541, 961}, {270.5f, 480.5f, 0}, {0.5f, 0.5f}, {0, 0}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.width << "x" << c.screen.height << " at " << c.point.x << "," << c.point.y);
        // The helpers read the screen and the scene of the current context, so each case gets its
        // own and leaves no second "Canvas" behind.
        engine::Context each;
        each.screen = c.screen;
        engine::RectTransform& canvas =
            each.scene.CreateObject("Canvas").AddComponent<engine::RectTransform>();
        canvas.sizeDelta = c.canvasSize;
        ExpectNear(Extend::ScreenToUGUI(c.point), c.ugui);
        ExpectNear(Extend::ScreenToAnchorPos(c.point, c.canvasSize), c.anchor);
    }
}

TEST_F(ExtendScreenTest, ScreenToUGUIReadsTheLaidOutCanvas) {
    ctx.screen = {540, 960};
    engine::GameObject& root = ctx.scene.CreateObject("Canvas");
    root.AddComponent<engine::RectTransform>();
    // No size is set by hand here: the canvas component lays out the rectangle from this
    // resolution, twice the screen, so the top right corner comes out at {540, 960}.
    root.AddComponent<engine::Canvas>().referenceResolution = {1080, 1920};
    ExpectNear(Extend::ScreenToUGUI({540, 960, 0}), {540, 960});
    EXPECT_EQ(&Extend::Canvas(), root.GetComponent<engine::RectTransform>());
}

TEST_F(ExtendScreenTest, ScreenToAnchorPosNeedsNoCanvas) {
    ctx.screen = {540, 960};
    // The size is passed in, so no canvas is looked up. The point lies 270 pixels left of the
    // centre and 480 above it: -270 * 100 / 540 = -50 and 480 * 200 / 960 = 100.
    ExpectNear(Extend::ScreenToAnchorPos({0, 960, 0}, {100, 200}), {-50, 100});
    EXPECT_THROW((void)Extend::ScreenToUGUI({0, 0, 0}), std::runtime_error);
}

TEST_F(ExtendScreenTest, WorldToUGUIProjectsThroughTheCameraTaggedMainCamera) {
    ctx.screen = {540, 960};
    MakeCanvas({1080, 1920});
    engine::Camera& camera = MakeCamera("Main Camera", "MainCamera");
    camera.fieldOfView = 90;  // half the view height equals the depth

    ExpectNear(Extend::WorldToUGUI({0, 0, 10}), {0, 0});
    // At depth 10 the view is 20 high and 20 * 540 / 960 = 11.25 wide.
    ExpectNear(Extend::WorldToUGUI({2.8125f, 5, 10}), {270, 480});
    // Half of the 11.25 width and half of the height of 20, both negative, so the point falls on
    // the lower left corner.
    ExpectNear(Extend::WorldToUGUI({-5.625f, -10, 10}), {-540, -960});

    // The centre of the view moves with the camera, so a point straight ahead of it is at zero
    // again.
    camera.transform().SetPosition({1, 0, 0});
    ExpectNear(Extend::WorldToUGUI({1, 0, 10}), {0, 0});
}

TEST_F(ExtendScreenTest, LookupsByNameAndTagFollowTheSceneWhileTheCachesHoldOn) {
    ctx.screen = {540, 960};
    engine::RectTransform& first = MakeCanvas({1080, 1920});
    engine::Camera& left = MakeCamera("Left", "MainCamera");
    left.transform().SetPosition({-1, 0, 0});
    left.fieldOfView = 90;
    EXPECT_EQ(&Extend::Canvas(), &first);
    EXPECT_EQ(&Extend::MainCamera(), &left);

    // From here on the name and the tag lead to the second canvas and the right camera, while the
    // objects held in the caches are still alive.
    first.gameObject().name = "Old Canvas";
    // Twice the size of the first canvas, so a result tells which one was used: the right edge is
    // at 540 in the first and at 1080 in this one.
    engine::RectTransform& second = MakeCanvas({2160, 3840});
    left.gameObject().tag = "Untagged";
    engine::Camera& right = MakeCamera("Right", "MainCamera");
    // Seen from here, the point at x = 3.8125 used below lies 2.8125 to the right, a quarter of
    // the 11.25 wide view, hence 270 of 1080 units. The left camera would give 462.
    right.transform().SetPosition({1, 0, 0});
    right.fieldOfView = 90;

    EXPECT_EQ(&Extend::Canvas(), &first) << "cached while its object lives";
    EXPECT_EQ(&Extend::MainCamera(), &left);
    // By name, every call.
    ExpectNear(Extend::ScreenToUGUI({540, 960, 0}), {1080, 1920});
    // Through the right camera, in the cached (first) canvas's units.
    ExpectNear(Extend::WorldToUGUI({3.8125f, 5, 10}), {270, 480});

    ctx.scene.Destroy(first.gameObject());
    ctx.scene.Destroy(left.gameObject());
    // The destruction takes effect with the frame, and just then may the caches let go and search
    // again.
    ctx.RunFrames(1);
    EXPECT_EQ(&Extend::Canvas(), &second) << "looked up again once destroyed";
    EXPECT_EQ(&Extend::MainCamera(), &right);
}

TEST_F(ExtendScreenTest, UICameraIsTheCameraOfTheObjectNamedUICamera) {
    MakeCamera("Main Camera", "MainCamera");
    engine::Camera& ui = MakeCamera("UICamera");
    EXPECT_EQ(&Extend::UICamera(), &ui);

    // The old camera is gone before the replacement is made, so a single object bears the name at
    // the next lookup.
    ctx.scene.Destroy(ui.gameObject());
    ctx.RunFrames(1);
    engine::Camera& replacement = MakeCamera("UICamera");
    EXPECT_EQ(&Extend::UICamera(), &replacement);
}

TEST_F(ExtendScreenTest, MissingSceneObjectsThrow) {
    EXPECT_THROW((void)Extend::Canvas(), std::runtime_error);
    EXPECT_THROW((void)Extend::MainCamera(), std::runtime_error);
    EXPECT_THROW((void)Extend::UICamera(), std::runtime_error);
    EXPECT_THROW((void)Extend::WorldToUGUI({0, 0, 1}), std::runtime_error);

    // The right name or tag is not enough: an object without the wanted component throws just like
    // a missing one, so these helpers do not hand out null.
    ctx.scene.CreateObject("Canvas");  // no UI rectangle on it
    ctx.scene.CreateObject("UICamera");
    ctx.scene.CreateObject("Main Camera").tag = "MainCamera";
    EXPECT_THROW((void)Extend::Canvas(), std::runtime_error);
    EXPECT_THROW((void)Extend::UICamera(), std::runtime_error);
    EXPECT_THROW((void)Extend::MainCamera(), std::runtime_error);
}

TEST_F(ExtendScreenTest, CachesBelongToTheirContext) {
    engine::RectTransform& outer = MakeCanvas({10, 10});
    engine::Camera& outerCamera = MakeCamera("Main Camera", "MainCamera");
    EXPECT_EQ(&Extend::Canvas(), &outer);
    EXPECT_EQ(&Extend::MainCamera(), &outerCamera);
    {
        engine::Context inner;
        EXPECT_THROW((void)Extend::Canvas(), std::runtime_error) << "the outer canvas is not this scene's";
        auto& innerCanvas = inner.scene.CreateObject("Canvas").AddComponent<engine::RectTransform>();
        EXPECT_EQ(&Extend::Canvas(), &innerCanvas);
    }
    // The outer context still has its own cached objects, untouched by the lookups made in the
    // inner one.
    EXPECT_EQ(&Extend::Canvas(), &outer);
    EXPECT_EQ(&Extend::MainCamera(), &outerCamera);
}

TEST_F(ExtendScreenTest, GetSizeScalesTheMeshBoundsByTheWorldScale) {
    engine::GameObject& parent = ctx.scene.CreateObject("Desk");
    parent.transform().SetLocalScale({2, 2, 2});
    engine::GameObject& sheet = ctx.scene.CreateObject("Sheet", &parent.transform());
    sheet.transform().SetLocalScale({1, 0.5f, 3});
    sheet.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Box({1, 2, 3});

    // Mesh size times own scale times parent scale: 1 * 1 * 2 = 2, 2 * 0.5 * 2 = 2 and 3 * 3 * 2 =
    // 18.
    const glm::vec3 expected{2, 2, 18};
    for (const glm::vec3& size : {Extend::GetSize(sheet), Extend::GetSize(sheet.transform())})
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], expected[axis], 1e-4f) << axis;
}

TEST_F(ExtendScreenTest, GetSizeNeedsAMesh) {
    engine::GameObject& bare = ctx.scene.CreateObject("Bare");
    EXPECT_THROW((void)Extend::GetSize(bare), std::runtime_error);
    // A filter that has no mesh assigned counts as having none, so it throws like an object
    // without a filter.
    bare.AddComponent<engine::MeshFilter>();
    EXPECT_THROW((void)Extend::GetSize(bare.transform()), std::runtime_error);
}

TEST_F(ExtendScreenTest, GetComponentFindsTheDescendantByNameOrPath) {
    // The objects form a chain, with the button under the bar and the bar under the panel. A path
    // goes down one child level per segment, so the button is "Bar/Button" from the panel and
    // "Button" from the bar.
    engine::GameObject& panel = ctx.scene.CreateObject("Panel");
    engine::GameObject& bar = ctx.scene.CreateObject("Bar", &panel.transform());
    engine::GameObject& button = ctx.scene.CreateObject("Button", &bar.transform());
    auto& image = button.AddComponent<engine::Image>();
    auto& barText = bar.AddComponent<engine::Text>();

    EXPECT_EQ(Extend::GetComponent<engine::Image>(panel, "Bar/Button"), &image);
    EXPECT_EQ(Extend::GetComponent<engine::Text>(panel.transform(), "Bar"), &barText);
    EXPECT_EQ(Extend::GetComponent<engine::Image>(bar, "Button"), &image);
    // An object that is found but lacks the component gives null, while a path that leads nowhere
    // throws. Callers have to deal with both.
    EXPECT_EQ(Extend::GetComponent<engine::Text>(panel, "Bar/Button"), nullptr) << "no such component there";
    EXPECT_THROW((void)Extend::GetComponent<engine::Image>(panel, "Button"), std::out_of_range)
        << "a grandchild is not a child";
    EXPECT_THROW((void)Extend::GetComponent<engine::Image>(panel, "Bar/Missing"), std::out_of_range);
}

TEST_F(ExtendScreenTest, LoadReadsTheContextsResourcesByExactType) {
    auto pen = std::make_shared<engine::Material>("Pen", engine::ShaderKind::Unlit);
    engine::Resources::Current().Register("Materials/Pen", pen);

    EXPECT_EQ(Extend::Load<engine::Material>("Materials/Pen"), pen);
    EXPECT_EQ(Extend::Load<engine::Material>("Materials/Missing"), nullptr);
    // The path is known but holds a material, so another type throws std::bad_cast, whereas an
    // unknown path returns null.
    EXPECT_THROW((void)Extend::Load<engine::Texture>("Materials/Pen"), std::bad_cast);

    auto replacement = std::make_shared<engine::Texture>(2, 2);
    // Registering under a used path replaces the entry, even with another type. The material lives
    // on through the test's own pointer and is registered again further down.
    engine::Resources::Current().Register("Materials/Pen", replacement);
    EXPECT_EQ(Extend::Load<engine::Texture>("Materials/Pen"), replacement);
    engine::Resources::Current().Remove("Materials/Pen");
    EXPECT_EQ(Extend::Load<engine::Texture>("Materials/Pen"), nullptr);

    engine::Resources::Current().Register("Materials/Pen", pen);
    {
        engine::Context fresh;
        EXPECT_EQ(Extend::Load<engine::Material>("Materials/Pen"), nullptr)
            << "each context has its own store";
    }
    EXPECT_EQ(Extend::Load<engine::Material>("Materials/Pen"), pen);
}

TEST_F(ExtendScreenTest, RandomEnumPicksEveryDeclaredValueAlike) {
    // Keyed by the raw number, so a result outside the enum shows up as an extra or unexpected
    // key.
    std::map<int, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<int>(Extend::RandomEnum<Suit>())];
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [value, count] : counts) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 4);
        // Four equally likely values should come up about 1000 times each in 4000 draws, and 200
        // either way is allowed. The standard deviation is about 27, so chance alone hardly ever
        // breaks this limit.
        EXPECT_NEAR(count, draws / 4, draws / 20) << "value " << value;
    }
}

}  // namespace
