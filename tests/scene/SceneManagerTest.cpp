/*
 * Drives the scene manager the way the game does, by sending the message that enters a level. The
 * manager then takes a sheet from the pool, lays it at the anchor and initialises it with the
 * level's pictures, after which the tests paint it with pens and compare pixels. Other tests give
 * a sheet back for reuse, add a second manager or send a wrong payload. The level and rack are
 * replaced by counting components, so the flow routines can be observed as frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "content/base/LevelData.h"
#include "engine/paint/PaintableTexture.h"
#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "framework/message/TypedMessage.h"
#include "scene/SceneManager.h"
#include "scene/base/LevelProgress.h"
#include "scene/base/PenRack.h"
#include "support/PngWriter.h"
#include "support/scene/SheetKit.h"

using namespace engine;
using QUARN::Message::MessageManager;
using Quillory::Manager::SceneManager;
using Quillory::Mono::Paper;

namespace {

// A stroke in the sheet's own units, and the colour of the pen that draws it.
struct Stroke {
    Color color;
    // Each point holds x and z on the sheet, both between -3 and 3.
    std::vector<glm::vec2> points;
};

// The three strokes must stay apart, because the painting test expects one colour at each point.
// The wave stays between 1.6 and 2.4, the ring within 1.05 of the centre and the zigzag between
// -2.4 and -1.6. That leaves gaps of 0.55, wider than two pen radii of 0.12.
std::vector<Stroke> Drawing() {
    std::vector<Stroke> strokes;
    Stroke wave{Color(0.92f, 0.26f, 0.26f, 1), {}};
    for (int i = 0; i <= 40; ++i)
        wave.points.push_back({-2.5f + i * 0.125f, 2.0f + 0.4f * std::sin(i * 0.35f)});
    Stroke ring{Color(0.23f, 0.55f, 0.95f, 1), {}};
    // Runs up to and including 48, so the last point falls on the first and closes the ring.
    for (int i = 0; i <= 48; ++i) {
        const float a = i * glm::two_pi<float>() / 48;
        ring.points.push_back({1.05f * std::cos(a), 1.05f * std::sin(a)});
    }
    Stroke zigzag{Color(0.34f, 0.76f, 0.33f, 1), {}};
    for (int i = 0; i <= 8; ++i) zigzag.points.push_back({-2.4f + i * 0.6f, i % 2 ? -1.6f : -2.4f});
    strokes.push_back(wave);
    strokes.push_back(ring);
    strokes.push_back(zigzag);
    return strokes;
}

// Compares byte for byte without tolerance, so a read back that altered a colour even slightly
// would fail.
bool SamePixels(const Texture& a, const Texture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Data(), b.Data(), a.SizeBytes()) == 0;
}

class SceneManagerTest : public ::testing::Test, protected quillory_test::SheetKit {
protected:
    // The anchor is moved and turned so that a sheet left at the origin would be noticed. The
    // prefab and the anchor are set after the component is added, but before a test sends a
    // message.
    SceneManagerTest() {
        anchor = &ctx.scene.CreateObject("PaperTrans").transform();
        anchor->SetPosition({0.5f, 1.0f, -0.25f});
        anchor->SetEulerAngles({0, 30, 0});
        manager = &ctx.scene.CreateObject("SceneManager").AddComponent<SceneManager>();
        manager->paperPrefab = templatePaper;
        manager->paperTrans = anchor;
    }

    // Takes the same path as the game: the manager is reached only by the typed message, never by
    // a direct call.
    void SendEnterLevel() {
        const Quillory::Base::LevelPicture pictures(Sprite::Whole(colorful), Sprite::Whole(grey),
                                                    Sprite::Whole(film));
        QUARN::Message::Send<GameMessage::EnterLevel>(Quillory::Base::LevelData(pictures, nullptr));
    }

    // Runs a pen along each stroke at 3 units a second and 30 frames a second, lifting it in between.
    void Draw(Paper& paper, const std::vector<Stroke>& strokes) {
        // The white is a placeholder, replaced by the colour of each stroke before the pen touches
        // the sheet.
        GameObject& pen = Pen(Color::White(), 0.12f);
        auto* brush = pen.GetComponent<PaintSphere>();
        const Transform& sheet = paper.transform();
        for (const Stroke& s : strokes) {
            brush->color = s.color;
            // Written as i + 1 < size, since size() - 1 would wrap around for an empty list. The
            // call to back() below still needs at least one point.
            for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
                const glm::vec2 a = s.points[i], b = s.points[i + 1];
                // Steps of at most 0.1 units at 30 frames a second give the 3 units a second. A
                // ring segment is about 0.137 long and gets 2 steps; the lower bound of 1 avoids a
                // division by zero for coinciding points.
                const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / 0.1f)));
                for (int k = 0; k < steps; ++k) {
                    // The fraction k / steps never reaches 1, so a segment's end is drawn as the
                    // start of the next one.
                    const glm::vec2 p = glm::mix(a, b, static_cast<float>(k) / steps);
                    pen.transform().SetPosition(sheet.TransformPoint({p.x, 0, p.y}));
                    ctx.Tick(1.0f / 30);
                }
            }
            // The last point starts no segment, so it has to be drawn separately.
            pen.transform().SetPosition(sheet.TransformPoint({s.points.back().x, 0, s.points.back().y}));
            ctx.Tick(1.0f / 30);
            pen.transform().SetPosition(sheet.TransformPoint({0, 1, 0}));  // lifted, as a pen between strokes
            // The frame lets the brush see the pen off the sheet. Without it the next stroke would
            // be joined to this one by a streak.
            ctx.Tick(1.0f / 30);
        }
    }

    Transform* anchor = nullptr;
    SceneManager* manager = nullptr;
};

TEST_F(SceneManagerTest, EnterLevelLaysASheetThatPensPaintAndThatReadsBack) {
    EXPECT_EQ(manager->CurPaper(), nullptr);
    SendEnterLevel();
    Paper* paper = manager->CurPaper();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->gameObject().name, templatePaper->gameObject().name);
    EXPECT_EQ(paper->paperState, PaperState::Drawing);
    // Position and rotation are compared with a small tolerance, as they come out of floating
    // point transforms.
    EXPECT_LT(glm::distance(paper->transform().Position(), anchor->Position()), 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(paper->transform().Rotation(), anchor->Rotation())), 1.0f, 1e-5f);

    const std::vector<Stroke> strokes = Drawing();
    Draw(*paper, strokes);

    const SpritePtr picture = paper->DrawSprite();
    const Texture& painted = *paper->drawPaper->GetComponent<PaintableTexture>()->Current();
    // Once the copy is known to equal the painted texture, the checks below may use either of
    // them.
    ASSERT_TRUE(SamePixels(*picture->texture, painted));
    EXPECT_TRUE(
        quillory_test::WritePng(*picture->texture, quillory_test::TestOutputPath("painted_sheet.png")));

    // Every point of every stroke is under its own colour (the strokes keep apart), but for the outline,
    // which stays on top of the paint.
    const auto texel = [&](glm::vec2 p) {
        // Maps -3..3 on the sheet to 0..width, so 0 falls on pixel 150 of 300. The width serves
        // both axes, which needs a square texture.
        return glm::ivec2((p + 3.0f) / 6.0f * static_cast<float>(painted.Width()));
    };
    for (const Stroke& s : strokes) {
        for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
            for (float t = 0; t < 1; t += 0.1f) {
                // Samples between the points as well, so a gap left between two pen positions is
                // found.
                const glm::ivec2 at = texel(glm::mix(s.points[i], s.points[i + 1], t));
                const Color32 c = picture->texture->GetPixel(at.x, at.y);
                const Color32 outline = grey->GetPixel(at.x, at.y);
                // Where the grey picture is plain grey the stroke's colour must show in full; any
                // other pixel belongs to the outline and must be unchanged.
                ASSERT_EQ(c, outline == kGrey ? ToColor32(s.color) : outline)
                    << "stroke gap at " << at.x << "," << at.y;
            }
    }
    // Between the end of one stroke and the start of the next the pen was lifted: no streaks there.
    for (const glm::vec2 between : {glm::vec2(1.8f, 0.6f), glm::vec2(-0.7f, -1.2f)})
        EXPECT_EQ(picture->texture->GetPixel(texel(between).x, texel(between).y), kGrey);
}

TEST_F(SceneManagerTest, AReusedSheetIsLaidAgainWithItsFirstScaleAndOneSetOfPaintingComponents) {
    SendEnterLevel();
    Paper* first = manager->CurPaper();
    ASSERT_NE(first, nullptr);
    // Scale and position are spoiled on purpose, so the checks after reuse show that laying the
    // sheet restores them.
    first->transform().SetLocalScale({6, 6, 6});
    first->transform().SetPosition({30, 40, 50});
    // Clearing comes before giving the sheet back, which removes its painting components;
    // otherwise the next Initialize would add a second set.
    first->ClearPaper();
    QUARN::Manager::ObjectPool::Instance().Destory<Paper>(first);
    ctx.RunFrames(1);

    SendEnterLevel();
    Paper* second = manager->CurPaper();
    ASSERT_EQ(second, first) << "the pool hands the given-back sheet out again";
    EXPECT_EQ(second->transform().LocalScale(), templatePaper->transform().LocalScale());
    EXPECT_LT(glm::distance(second->transform().Position(), anchor->Position()), 1e-4f);
    // Exactly one is expected: the old component is gone and a new one was added.
    EXPECT_EQ(second->drawPaper->gameObject().GetComponents<PaintableTexture>().size(), 1u);
    EXPECT_TRUE(second->transparentPaper->gameObject().ActiveInHierarchy());
}

TEST_F(SceneManagerTest, OnlyTheFirstManagerLaysSheets) {
    SceneManager& second = ctx.scene.CreateObject("another").AddComponent<SceneManager>();
    // The second manager is fully set up, so if it handled the message too there would be two
    // sheets.
    second.paperPrefab = templatePaper;
    second.paperTrans = anchor;
    SendEnterLevel();
    ctx.RunFrames(1);
    EXPECT_EQ(ctx.scene.FindComponents<Paper>().size(), 1u);
    EXPECT_EQ(&SceneManager::Instance(), manager);
}

TEST_F(SceneManagerTest, AnEnterLevelWithoutLevelDataLaysNothingAndIsLogged) {
    int errors = 0;
    // The comparison yields 0 or 1, so only messages at error level are counted.
    ctx.log.AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    // Uses the untyped call, since the typed Send would not let an int through in place of the
    // level data.
    MessageManager::Instance().SendMsg(static_cast<int>(GameMessage::EnterLevel), std::any(5));
    EXPECT_EQ(manager->CurPaper(), nullptr);
    EXPECT_EQ(errors, 1);
}

// Stand-ins for the rack and the level play, which live in play/, above the scene: the scene manager
// reaches them only through the interfaces it declares.
struct CountingLevel final : ComponentOf<CountingLevel, Quillory::Base::LevelProgress> {
    int completed = 0, replayed = 0;
    void Complete() override { ++completed; }
    void Replay() override { ++replayed; }
    // Required by the interface, but not counted.
    bool PlayLevel(int) override { return false; }
};

struct CountingRack final : ComponentOf<CountingRack, Quillory::Base::PenRack> {
    int laidOut = 0;
    void Soft() override { ++laidOut; }
    // The callback is taken by value, so the coroutine keeps its own copy across the wait. It runs
    // one frame later, which shows whether the caller waits for the routine or assumes it is done
    // at once.
    Routine Soft(std::function<void()> action) override {
        ++laidOut;
        co_await NextFrame{};
        action();
    }
};

TEST_F(SceneManagerTest, TheFlowCompletesAndReplaysTheConnectedLevelAndLaysOutTheConnectedRack) {
    auto& level = ctx.scene.CreateObject("Level").AddComponent<CountingLevel>();
    auto& rack = ctx.scene.CreateObject("Rack").AddComponent<CountingRack>();
    manager->levelProgress = &level;
    manager->penSoft = &rack;

    bool home = false;
    // The callback refers to a local variable, so the routine has to finish within the frames run
    // below.
    manager->StartRoutine(manager->SceneTransition(false, [&] { home = true; }));
    ctx.RunFrames(4);
    EXPECT_TRUE(home);
    EXPECT_EQ(level.completed, 1);
    EXPECT_EQ(level.replayed, 0);

    bool again = false;
    manager->StartRoutine(manager->ReplayLevel([&] { again = true; }));
    ctx.RunFrames(4);
    EXPECT_TRUE(again);
    // Still 1 from the transition above: a replay must not complete the level again.
    EXPECT_EQ(level.completed, 1);
    EXPECT_EQ(level.replayed, 1);

    bool acted = false;
    manager->Soft();
    manager->Soft([&] { acted = true; });
    ctx.RunFrames(2);
    // Both overloads reach the rack, one call each; only the second has a callback to run.
    EXPECT_EQ(rack.laidOut, 2);
    EXPECT_TRUE(acted);
}

// Without a level connected the way home still ends and calls back; there is nothing to complete.
TEST_F(SceneManagerTest, WithoutALevelConnectedTheWayHomeStillCallsBack) {
    bool home = false;
    // The fixture leaves levelProgress unset, so the routine has to skip the completion and go on
    // to the callback.
    manager->StartRoutine(manager->SceneTransition(false, [&] { home = true; }));
    ctx.RunFrames(4);
    EXPECT_TRUE(home);
}

}  // namespace
