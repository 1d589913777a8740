#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "scene/DrawPaper.h"
#include "support/play/HandLevel.h"

using quillory_test::HandLevel;
using quillory_test::RowsOfPaths;

namespace {

// ---- Who stands on which path ---------------------------------------------------------------------------

constexpr int None = -1;     // no pen on the path / no colour recorded
constexpr int Drawing = -2;  // the path is being drawn right now (Transparent)

struct Drop {
    int pen;
    int path;
    float secondsAfter;  // game time that passes before the next drop
};

// Expected values describe the end of the whole drop sequence, not each step. In
// AnotherPenDrawsAFinishedPathAgain, pen 0 gets 2.6 s to finish path 0 before pen 1 draws it
// again. That makes two runs, and path 0 ends with pen 1 and its colour.
struct AssignCase {
    const char* name;
    DrawMode mode;
    std::vector<Drop> drops;
    // A pen stays listed here after its run ends, while its state is already back to Perpare.
    // Being on a path in this list therefore does not mean that the pen is Ready or Drawing.
    std::vector<int> penOnPath;    // expected penMap, by path: the pen's index or None
    std::vector<PenState> states;  // expected pen states, by pen
    std::vector<int> colourFrom;   // expected penColorMap, by path: whose colour, None or Drawing
    int playOffers;                // DrawTogetherMode (true) messages
    int runs;                      // path runs started (each starts the continuous vibration once)
};

class Assignment : public ::testing::TestWithParam<AssignCase> {};

TEST_P(Assignment, KeepsOnePenPerPathAndSendsDisplacedAndRefusedPensHome) {
    const AssignCase& c = GetParam();
    HandLevel f({RowsOfPaths(3)}, c.mode);
    f.Game().InitData(1);
    f.RunSeconds(1.5f);
    for (const Drop& d : c.drops) {
        f.Drop(d.pen, d.path);
        f.RunSeconds(d.secondsAfter);
    }

    const auto& paths = *f.Game().CurLevelData().LevelPaths;
    // One index serves for both paths and pens, which works because the level has three of each.
    for (int k = 0; k < 3; ++k) {
        const Quillory::Mono::Pen* expected = c.penOnPath[k] == None ? nullptr : &f.PenAt(c.penOnPath[k]);
        // Looking up with at() requires an entry for every path, holding null where no pen stands.
        // The colour map below differs: a path without a colour must have no entry at all.
        EXPECT_EQ(f.Game().PenMap().at(k).Get(), expected) << "pen on path " << k;
        EXPECT_EQ(f.PenAt(k).penState, c.states[static_cast<std::size_t>(k)]) << "state of pen " << k;
        const auto& colours = f.Game().PenColorMap();
        const auto found = colours.find(k);
        if (c.colourFrom[k] == None) {
            EXPECT_EQ(found, colours.end()) << "no colour for path " << k;
        } else {
            // This has to be an ASSERT: the check below dereferences the iterator, which is not
            // allowed at the end of the map.
            ASSERT_NE(found, colours.end()) << "a colour for path " << k;
            const PenColor want = c.colourFrom[k] == Drawing
                                      ? PenColor::Transparent
                                      : paths[static_cast<std::size_t>(c.colourFrom[k])].penColor;
            EXPECT_EQ(found->second, want) << "colour of path " << k;
        }
    }
    // The count covers the whole sequence. When pen 2 is pushed onto path 0 after all three stood
    // ready, the earlier offer still counts and no second one is expected, so the total stays 1.
    EXPECT_EQ(f.drawTogetherTrue, c.playOffers);
    EXPECT_EQ(f.haptics->Count("start"), c.runs);
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
}

constexpr DrawMode Together = DrawMode::DrawTogether;
constexpr DrawMode OneByOne = DrawMode::DrawOneByOne;
constexpr PenState Perpare = PenState::Perpare;
constexpr PenState Ready = PenState::Ready;
constexpr PenState Draws = PenState::Drawing;
constexpr float Run = 2.6f;  // one path run with its final lift, with room to spare

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Drops, Assignment,
    ::testing::Values(
        // name, mode, drops; then pen on each path, pen states, colour of each path, play offers, runs
        AssignCase{"DroppedOnAnothersPathDisplacesIt",  Together, {{0, 0, 0.1f}, {1, 0, 0.1f}},
                   {1, None, None},    {Perpare, Ready, Perpare},  {None, None, None},     0, 0},
        AssignCase{"MovedToAnotherPathFreesTheFirst",   Together, {{0, 0, 0.1f}, {0, 1, 0.1f}},
                   {None, 0, None},    {Ready, Perpare, Perpare},  {None, None, None},     0, 0},
        AssignCase{"PlayIsOfferedOnceAllPensStand",     Together, {{0, 0, 0.1f}, {1, 1, 0.1f}, {2, 2, 0.1f}},
                   {0, 1, 2},          {Ready, Ready, Ready},      {None, None, None},     1, 0},
        AssignCase{"APenPushedOffWithdrawsNoOffer",     Together, {{0, 0, 0.1f}, {1, 1, 0.1f}, {2, 2, 0.1f},
                                                                   {2, 0, 0.1f}},
                   {2, 1, None},       {Perpare, Ready, Ready},    {None, None, None},     1, 0},
        AssignCase{"APathBeingDrawnIsRefused",          OneByOne, {{0, 0, 0.5f}, {1, 0, 0.1f}},
                   {0, None, None},    {Draws, Perpare, Perpare},  {Drawing, None, None},  0, 1},
        AssignCase{"APenMayNotDrawItsOwnPathAgain",     OneByOne, {{0, 0, Run}, {0, 0, 0.1f}},
                   {0, None, None},    {Perpare, Perpare, Perpare}, {0, None, None},       0, 1},
        AssignCase{"AnotherPenDrawsAFinishedPathAgain", OneByOne, {{0, 0, Run}, {1, 0, Run}},
                   {1, None, None},    {Perpare, Perpare, Perpare}, {1, None, None},       0, 2},
        AssignCase{"EachDropStartsItsOwnPen",           OneByOne, {{0, 0, 0.1f}, {1, 1, 0.1f}},
                   {0, 1, None},       {Draws, Draws, Perpare},    {Drawing, Drawing, None}, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Level numbers --------------------------------------------------------------------------------------

// Three catalogue levels told apart by their path counts (1, 2, 3), played in the order 3, 1, 2.
std::vector<std::vector<quillory_test::HandPath>> ThreeLevels() {
    return {RowsOfPaths(1), RowsOfPaths(2), RowsOfPaths(3)};
}
const std::vector<int> PlayOrder{3, 1, 2};
int PathsOfEntry(int entry) {
    return PlayOrder[static_cast<std::size_t>(entry)];
}

// The remainder must be brought into 0..2 for numbers below 1. Level 0 gives -1 mod 3, which is
// entry 2, and level -3 gives -4 mod 3, also entry 2. INT_MIN is in the table because subtracting
// 1 from it does not fit in an int.
struct LevelCase {
    int level;
    int entry;  // order entry played: (level - 1) mod 3, never negative
};

class LevelNumber : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelNumber, PlaysTheOrderEntryWrappingAroundAndNeverOutside) {
    HandLevel f(ThreeLevels(), Together, PlayOrder);
    f.StartSaved(GetParam().level);
    // Wrapping only picks the entry to play. The level number itself is kept as saved, even when
    // it is negative.
    EXPECT_EQ(Quillory::Manager::LevelManager::Instance().Level(), GetParam().level);
    ASSERT_TRUE(f.Game().CurLevelData().LevelPaths);
    EXPECT_EQ(f.Game().CurLevelData().LevelPaths->size(),
              static_cast<std::size_t>(PathsOfEntry(GetParam().entry)));
    EXPECT_EQ(f.Game().CurPens().size(), f.Game().CurLevelData().LevelPaths->size());
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
    // A saved number below 1 is damage, not progress: it is said so once.
    const bool damaged = GetParam().level < 1;
    // The count is exact, so an ordinary level must start without a single warning.
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Warning), damaged ? 1 : 0);
    if (damaged) {
        EXPECT_TRUE(f.logs.Contains("saved \"Level\" is " + std::to_string(GetParam().level)))
            << (f.logs.Lines().empty() ? "" : f.logs.Lines().back().text);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNumber,
                         ::testing::Values(LevelCase{1, 0}, LevelCase{3, 2}, LevelCase{4, 0}, LevelCase{0, 2},
                                           LevelCase{-1, 1}, LevelCase{-3, 2}, LevelCase{INT_MIN, 0},
                                           LevelCase{INT_MAX, 0}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so negative levels are
                             // spelled out. The wider type is needed because -INT_MIN overflows an
                             // int.
                             const long long level = info.param.level;
                             return level < 0 ? "Minus" + std::to_string(-level) : std::to_string(level);
                         });

// Level 7 is entry 6 mod 3 = 0, with 3 paths, and level 8 is entry 1, with 1 path. The differing
// counts show that the new level has really replaced the old one.
TEST(LevelManager, CompletingLevelSevenStartsAndSavesLevelEight) {
    HandLevel f(ThreeLevels(), Together, PlayOrder);
    f.StartSaved(7);
    ASSERT_EQ(f.Game().CurLevelData().LevelPaths->size(), static_cast<std::size_t>(PathsOfEntry(0)));
    Quillory::Manager::LevelManager::Instance().Complete();
    EXPECT_EQ(Quillory::Manager::LevelManager::Instance().Level(), 8);
    // The fallback of 1 differs from the expected 8, so a missing save cannot pass.
    EXPECT_EQ(QUARN::Util::Tools::SaveExtend::Get<int>("Level", 1), 8);
    EXPECT_EQ(f.Game().CurLevelData().LevelPaths->size(), static_cast<std::size_t>(PathsOfEntry(1)))
        << "level 8 starts at once";
    EXPECT_EQ(f.Game().CurPens().size(), static_cast<std::size_t>(PathsOfEntry(1)));
}

// ---- Scores ---------------------------------------------------------------------------------------------

struct ScoreCase {
    // The score is the share of the ten paths drawn in their own colour, and showsPicture must be
    // true from 0.9 upwards, with 0.9 included.
    const char* name;
    DrawMode mode;
    std::vector<Drop> drops;  // in one-by-one each pen starts when dropped; in together play follows the last
    float score;
    bool showsPicture;  // the colourful picture and the sheet's effects for 2 s before FinishDraw
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

// The paint texture shown on the sheet now.
engine::TexturePtr ShownTexture(const Quillory::Mono::Paper& sheet) {
    return sheet.drawPaper->meshRenderer->SharedMaterial()->GetTexture(
        Quillory::Mono::DrawPaper::mainTexturePropertyId);
}

// A missing effect or an empty list gives false for either value of playing, so a sheet without
// effects cannot pass as one whose effects have stopped.
bool AllEffectsPlaying(const Quillory::Mono::Paper& sheet, bool playing) {
    for (const auto& fx : sheet.paperFX)
        if (!fx || fx->IsPlaying() != playing) return false;
    return !sheet.paperFX.empty();
}

TEST_P(Score, CountsPathsInTheirOwnColourAndShowsThePictureFromNinetyPercent) {
    const ScoreCase& c = GetParam();
    HandLevel f({RowsOfPaths(10)}, c.mode);
    f.Game().InitData(1);
    f.RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(f.Game().RightPercent(), 0.0f) << "paths without a recorded colour count as not right";

    for (const Drop& d : c.drops) {
        f.Drop(d.pen, d.path);
        f.RunSeconds(d.secondsAfter);
    }
    if (c.mode == DrawMode::DrawTogether) {
        ASSERT_EQ(f.drawTogetherTrue, 1);
        f.Game().DrawTogether();
    }

    // Completion gives the pens back to the pool: that frame is the moment the score is taken.
    int frames = 0;
    // Stepping one frame at a time stops the test on the very frame of completion, which the
    // checks below depend on. The limit of 1200 frames, 20 s of game time, keeps a drawing that
    // never completes from hanging the test.
    while (f.PenAt(0).gameObject().ActiveSelf() && frames < 60 * 20) {
        f.ctx.RunFrames(1);
        ++frames;
    }
    ASSERT_FALSE(f.PenAt(0).gameObject().ActiveSelf()) << "the drawing completes";
    Quillory::Mono::Paper* sheet = f.Sheet();
    ASSERT_NE(sheet, nullptr);
    const engine::TexturePtr colourful = f.Game().CurLevelData().LevelPicture.ColorfulPicture->texture;

    if (c.showsPicture) {
        EXPECT_TRUE(f.finishScores.empty()) << "the picture is shown first";
        EXPECT_EQ(ShownTexture(*sheet), colourful);
        EXPECT_TRUE(AllEffectsPlaying(*sheet, true));
        int waited = 0;
        // The limit of 300 frames is well above the expected 120, so a late score fails the timing
        // check below instead of being cut off early.
        while (f.finishScores.empty() && waited < 60 * 5) {
            f.ctx.RunFrames(1);
            ++waited;
        }
        ASSERT_EQ(f.finishScores.size(), 1u);
        EXPECT_NEAR(waited, 120, 1) << "FinishDraw follows 2 s after the picture";
        EXPECT_EQ(ShownTexture(*sheet), colourful);
    } else {
        ASSERT_EQ(f.finishScores.size(), 1u) << "below 0.9 the score goes out in the frame of completion";
        const engine::TexturePtr shown = ShownTexture(*sheet);
        ASSERT_TRUE(shown);
        EXPECT_NE(shown, colourful) << "the sheet keeps the player's painting";
        // Path 5 was drawn by its own pen: the middle of its stroke shows that pen's paint (a 6 x 6 sheet).
        const auto& path5 = (*f.Game().CurLevelData().LevelPaths)[5];
        const glm::vec3 middle = path5.pathPositions[0][2];
        // The sheet is centred on the origin, so positions from -3 to 3 map to 0 to 1 and then to
        // pixels. For example, x = 1.5 gives 0.75, three quarters of the width. World z supplies
        // the pixel row.
        const int x = static_cast<int>((middle.x / 6.0f + 0.5f) * static_cast<float>(shown->Width()));
        const int y = static_cast<int>((middle.z / 6.0f + 0.5f) * static_cast<float>(shown->Height()));
        EXPECT_EQ(shown->GetPixel(x, y), engine::ToColor32(f.Paint(path5.penColor)));
        EXPECT_TRUE(AllEffectsPlaying(*sheet, false));
    }
    EXPECT_FLOAT_EQ(f.finishScores.back(), c.score);
    EXPECT_FLOAT_EQ(f.Game().RightPercent(), c.score);
    EXPECT_TRUE(AllEffectsPlaying(*sheet, false)) << "the effects stop when the score goes out";
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
}

// The count must match the ten paths the score test builds. With 0 seconds between drops in
// one-by-one mode, all ten pens draw at the same time.
std::vector<Drop> EachPenOnItsPath(float secondsAfter) {
    std::vector<Drop> drops;
    for (int k = 0; k < 10; ++k) drops.push_back({k, k, secondsAfter});
    return drops;
}

// Only the pens change places, so pen 1 draws path 0 and pen 0 draws path 1. Both paths get the
// wrong colour, which leaves 8 of 10 right, while path 5 keeps its own pen for the pixel check.
std::vector<Drop> Swapped(std::vector<Drop> drops) {
    std::swap(drops[0].pen, drops[1].pen);
    return drops;
}

// Pens 0 to 8 draw their own paths at once; pen 0 comes back from the rack and draws path 9 in its colour.
std::vector<Drop> OneWrong() {
    std::vector<Drop> drops;
    // Only the ninth drop is followed by a wait. It lets all nine runs end, so pen 0 is free again
    // before it is dropped on path 9.
    for (int k = 0; k < 9; ++k) drops.push_back({k, k, k == 8 ? Run : 0.0f});
    drops.push_back({0, 9, 0.0f});
    return drops;
}

// The rows sit on both sides of the picture's threshold: one wrong path gives 9 / 10 = 0.9 and
// still shows it, two give 0.8 and do not. The full score is played in both modes.
INSTANTIATE_TEST_SUITE_P(
    Paths, Score,
    ::testing::Values(ScoreCase{"AllRight", Together, EachPenOnItsPath(0.1f), 1.0f, true},
                      ScoreCase{"AllRightOneByOne", OneByOne, EachPenOnItsPath(0.0f), 1.0f, true},
                      ScoreCase{"OneWrong", OneByOne, OneWrong(), 0.9f, true},
                      ScoreCase{"TwoWrong", Together, Swapped(EachPenOnItsPath(0.1f)), 0.8f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Where a level's files are still on their way, the level starts when they are there; a wait that ends after
// a later level was asked for starts nothing.
TEST(LevelManager, ALevelWaitingForItsFilesStartsWhenTheyAreThere) {
    HandLevel f(ThreeLevels(), Together, PlayOrder);
    auto& levels = Quillory::Manager::LevelManager::Instance();
    std::vector<std::pair<int, std::function<void()>>> waits;
    levels.filesWait = [&](int level, std::function<void()> start) { waits.emplace_back(level, start); };
    f.StartSaved(7);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].first, 7);
    EXPECT_EQ(levels.Level(), 7);
    EXPECT_FALSE(f.Game().CurLevelData().LevelPaths) << "started before its files were there";

    levels.Complete();  // level 8 asked for while 7 still waits
    ASSERT_EQ(waits.size(), 2u);
    waits[0].second();
    EXPECT_FALSE(f.Game().CurLevelData().LevelPaths) << "the stale wait started level 7";
    waits[1].second();
    ASSERT_TRUE(f.Game().CurLevelData().LevelPaths);
    EXPECT_EQ(f.Game().CurLevelData().LevelPaths->size(), static_cast<std::size_t>(PathsOfEntry(1)));
    levels.filesWait = nullptr;
}
