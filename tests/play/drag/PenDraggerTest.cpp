/*
 * Runs a pen dragger inside a small level and checks what a press, a drag step and a release do to
 * the pen, the rack, the lit path and the manager's pen map. Most tests call the handlers
 * directly: a press puts the pen in Moving, a drag step or `Hover` brings it over a spot, and the
 * release either binds it to a path or sends it back to the rack. Travel to a slot or a path start
 * takes many frames, so positions are compared after `Settle` or `RunFrames`. The last test sends
 * pointer input through whole frames instead, which also covers picking the pen by its collider.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Transform.h"
#include "support/play/TinyLevel.h"

using Quillory::Base::Path;
using Quillory::Mono::PenDragger;
using quillory_test::MakePath;
using quillory_test::TinyLevel;

namespace {

constexpr float eps = 1e-4f;

// How far a pen stands from the rack's centre along X.
float SlotOffset(const TinyLevel& f, int pen) {
    // Slots lie one unit apart and the row is centred on the rack: three waiting pens stand at -1,
    // 0 and 1, two at -0.5 and 0.5, a single one at 0. The expected offsets in the tests below
    // come from this.
    return f.PenAt(pen).transform().Position().x - TinyLevel::RackPosition.x;
}

// A quaternion and its negation are the same rotation, hence the absolute value. For unit
// quaternions the limit lets through a difference of about 1.6 degrees.
bool SameTurn(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// Three single-point paths well apart from each other and from the rack.
std::vector<Path> ThreeApart() {
    // Path 2 has two strokes while the others have one, so lighting it takes two lines; the line
    // pool test depends on that difference.
    return {MakePath({{{-3, 0, 0}}}), MakePath({{{0, 0, 3}}}),
            MakePath({{{3, 0, 0}}, {{3, 0, 1}, {4, 0, 1}}})};
}

// ---- the aim point ---------------------------------------------------------------------------------------

struct AimCase {
    int screenHeight;
    glm::vec2 pointer;
    float expectedLift;  // pixels above the pointer: a tenth of the height, whole pixels
};

class AimPoint : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimPoint, LiesOnThePlaneUnderTheScreenPointATenthOfTheScreenAboveThePointer) {
    const AimCase c = GetParam();
    TinyLevel f({MakePath({{{0, 0, 0}}})});
    // Must be set before `GetPoint`, which takes the lift above the pointer from the screen
    // height.
    f.ctx.screen = {1080, c.screenHeight};
    f.ctx.input.pointerPosition = c.pointer;
    PenDragger& dragger = f.Dragger(0);
    dragger.height = 0.5f;

    const glm::vec3 aim = dragger.GetPoint();
    EXPECT_NEAR(aim.y, 0.5f, eps);
    // Looking straight down orthographically, sliding along the view keeps the screen spot.
    const glm::vec3 onScreen = f.camera->WorldToScreenPoint(aim);
    // Tolerances here are in pixels, so they are wider than `eps`, which is used for world units.
    EXPECT_NEAR(onScreen.x, c.pointer.x, 1e-2f);
    EXPECT_NEAR(onScreen.y, c.pointer.y + c.expectedLift, 1e-2f);
}

// 1929 and 1919 show that the tenth is cut off, not rounded: 192.9 gives 192 and 191.9 gives 191.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, AimPoint,
                         ::testing::Values(AimCase{1920, {540, 0}, 192}, AimCase{1929, {540, 0}, 192},
                                           AimCase{1000, {200, 333}, 100}, AimCase{1919, {900, 1500}, 191}));

// A plain TEST may share the name of the parameterized suite, because the instantiated one is
// registered with its prefix, as ScreenHeights/AimPoint.
TEST(AimPoint, FollowsTheViewDirectionFromTheDepthOfTheObjectForATiltedCamera) {
    TinyLevel f({MakePath({{{0, 0, 0}}})});
    engine::Transform& eye = f.camera->transform();
    eye.SetPosition({0.0f, 11.2f, -6.9f});
    eye.SetEulerAngles({60.0f, 0.0f, 0.0f});
    f.camera->orthographic = false;
    f.ctx.input.pointerPosition = {300.0f, 700.0f};
    PenDragger& dragger = f.Dragger(0);
    dragger.height = 0.5f;
    // The depth is measured from the camera to the pen, so the pen's place matters here: from the
    // eye at (0, 11.2, -6.9) it is about 10.98 units.
    f.PenAt(0).transform().SetPosition({1.0f, 2.0f, -1.0f});

    const glm::vec3 aim = dragger.GetPoint();
    EXPECT_NEAR(aim.y, 0.5f, eps);
    const float depth = glm::distance(eye.Position(), glm::vec3(1.0f, 2.0f, -1.0f));
    // Rebuilds the point from which the aim slides to the plane: the pointer raised by 192 pixels,
    // a tenth of the default screen height, at the pen's distance from the eye.
    const glm::vec3 under = f.camera->ScreenToWorldPoint({300.0f, 700.0f + 192.0f, depth});
    const glm::vec3 along = aim - under;
    // The cross product vanishes for parallel vectors in either direction, so the aim may lie
    // before or behind `under` along the view.
    EXPECT_LT(glm::length(glm::cross(along, eye.Forward())), 1e-3f) << "reached along the camera's view";
}

// ---- pressing -------------------------------------------------------------------------------------------

struct PressCase {
    PenState before;
    PenState after;
    std::vector<bool> messages;  // DrawTogetherMode payloads sent by the press
    bool lifted;                 // turned for carrying, and the rack closed ranks
};

class Press : public ::testing::TestWithParam<PressCase> {};

TEST_P(Press, LiftsOnlyWaitingOrReadyPensAndWithdrawsPlayOnlyForAReadyOne) {
    const PressCase c = GetParam();
    TinyLevel f(ThreeApart());
    // Pins the full row before the press; without it, a row that started out elsewhere could pass
    // for one that had closed or stayed.
    ASSERT_NEAR(SlotOffset(f, 0), -1.0f, eps);
    const glm::quat rackTurn = f.PenAt(1).transform().Rotation();
    // The state is written straight into the pen, so the later states need no drawing to be played
    // through first. The rack's rotation is read before this, as the reference for a pen that is
    // not lifted.
    f.PenAt(1).penState = c.before;

    f.Dragger(1).OnPointerDown({});
    EXPECT_EQ(f.PenAt(1).penState, c.after);
    EXPECT_EQ(f.drawTogether, c.messages);

    // Turning the pen and shifting its neighbours run over frames, while the state and the message
    // above are already in place when the press returns.
    f.Settle();
    const glm::quat carried = engine::EulerToQuat(PenDragger::PickUpEuler);
    EXPECT_TRUE(SameTurn(f.PenAt(1).transform().Rotation(), c.lifted ? carried : rackTurn));
    // The rack closes ranks around a lifted pen; an ignored press leaves the row alone.
    EXPECT_NEAR(SlotOffset(f, 0), c.lifted ? -0.5f : -1.0f, eps);
    EXPECT_NEAR(SlotOffset(f, 2), c.lifted ? 0.5f : 1.0f, eps);
    EXPECT_EQ(f.drawTogether, c.messages) << "nothing more is sent later";
}

// Perpare and Ready are the two states a press lifts from. Ready also sends a single `false`,
// since play offered with this pen in place has to be withdrawn; the other four states keep their
// value and send nothing.
INSTANTIATE_TEST_SUITE_P(States, Press,
                         ::testing::Values(PressCase{PenState::Perpare, PenState::Moving, {}, true},
                                           PressCase{PenState::Ready, PenState::Moving, {false}, true},
                                           PressCase{PenState::Moving, PenState::Moving, {}, false},
                                           PressCase{PenState::Drawing, PenState::Drawing, {}, false},
                                           PressCase{PenState::MidPausing, PenState::MidPausing, {}, false},
                                           PressCase{PenState::End, PenState::End, {}, false}));

// ---- dragging -------------------------------------------------------------------------------------------

struct FollowCase {
    float dt;
    float share;  // of the way to the aim point covered in one drag step
};

class Follow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(Follow, CoversTenTimesTheFrameTimeOfTheWayButNeverOvershoots) {
    const FollowCase c = GetParam();
    TinyLevel f({MakePath({{{0, 0, 0}}})});
    PenDragger& dragger = f.Dragger(0);
    f.PenAt(0).penState = PenState::Moving;
    const glm::vec3 from{2.0f, 1.0f, 1.0f};
    f.PenAt(0).transform().SetPosition(from);
    f.ctx.input.pointerPosition = {300.0f, 500.0f};
    // Read before the step, from the same pen position that the drag will start at, because
    // `GetPoint` takes its depth from the pen.
    const glm::vec3 aim = dragger.GetPoint();

    f.ctx.time.deltaTime = c.dt;
    dragger.OnDrag({});
    const glm::vec3 at = f.PenAt(0).transform().Position();
    const glm::vec3 expected = from + (aim - from) * c.share;
    EXPECT_NEAR(glm::distance(at, expected), 0.0f, 1e-4f);
}

// The share is ten times the frame time, capped at 1: 1/60 s gives 1/6, 0.05 s gives 0.5, 0.1 s
// just reaches the aim, and 0.5 s would give 5 without the cap.
INSTANTIATE_TEST_SUITE_P(FrameTimes, Follow,
                         ::testing::Values(FollowCase{1.0f / 60.0f, 1.0f / 6.0f}, FollowCase{0.05f, 0.5f},
                                           FollowCase{0.1f, 1.0f}, FollowCase{0.5f, 1.0f}));

TEST(Drag, AndReleaseLeaveARunningPenAlone) {
    TinyLevel f(ThreeApart());
    f.PenAt(1).penState = PenState::Drawing;
    // The pen hovers over path 2 while the pointer aims at path 0, so a move, a lit path or a
    // binding made by mistake would each show up below.
    f.Hover(1, {3, 0, 0});
    const glm::vec3 before = f.PenAt(1).transform().Position();
    f.ctx.input.pointerPosition = f.PointerAiming({-3, 0, 0});
    f.ctx.time.deltaTime = 0.5f;

    f.Dragger(1).OnDrag({});
    // Compared exactly, without a tolerance: an ignored drag must not write the position at all.
    EXPECT_EQ(f.PenAt(1).transform().Position(), before);
    EXPECT_EQ(f.Light().PathIndex(), -1);
    f.Dragger(1).OnPointerUp({});
    EXPECT_EQ(f.PenAt(1).penState, PenState::Drawing);
    EXPECT_EQ(f.Game().PenMap().at(2).Get(), nullptr);
    EXPECT_EQ(f.haptics->Count("impact"), 0);
}

// Carries pen `pen` in one clamped drag step until it hovers over `spot`.
void DragOver(TinyLevel& f, int pen, const glm::vec3& spot) {
    // The pen has to be in Moving, so press it first; the test above shows a drag being ignored in
    // Drawing.
    f.ctx.input.pointerPosition = f.PointerAiming(spot);
    f.ctx.time.deltaTime = 0.5f;  // the pen lands on its aim point in this one step
    f.Dragger(pen).OnDrag({});
}

TEST(Drag, KeepsTheLastLitPathOffAllPathsAndSwitchesOnlyOnTheNextPath) {
    TinyLevel f(ThreeApart());
    f.Dragger(0).OnPointerDown({});

    DragOver(f, 0, {3, 0, 0});
    EXPECT_EQ(f.Light().PathIndex(), 2);
    ASSERT_EQ(f.Light().Lines().size(), 2u);
    // A copy, because the light's own list is different once path 0 is lit and the old handles are
    // still needed to look at the pooled line.
    const std::vector<engine::Handle<engine::LineRenderer>> path2Lines = f.Light().Lines();

    // More than three units from the nearest path point, far outside the search's reach of half a
    // unit.
    DragOver(f, 0, {0, 0, -1.5f});
    EXPECT_EQ(f.Light().PathIndex(), 2) << "off all paths the hint stays";
    EXPECT_EQ(f.Light().Lines(), path2Lines);

    // About 0.22 from path 0's point, so the search finds it without the pen standing exactly on
    // it.
    DragOver(f, 0, {-3.2f, 0, 0.1f});
    EXPECT_EQ(f.Light().PathIndex(), 0);
    EXPECT_EQ(f.Light().Lines().size(), 1u);
    // Path 0's one line is path 2's first, back from the pool; the second waits there, emptied.
    EXPECT_EQ(f.Light().Lines()[0], path2Lines[0]);
    EXPECT_FALSE(path2Lines[1]->gameObject().ActiveSelf());
    EXPECT_EQ(path2Lines[1]->PositionCount(), 0);
}

// ---- the path search ------------------------------------------------------------------------------------

TEST(PathSearch, TheLowerPathIndexWinsOverANearerPointOfALaterPath) {
    // Path 1's point lies right under the pen; path 0's only just within reach, behind a far first point.
    TinyLevel f({MakePath({{{5, 0, 5}}, {{0.45f, 0, 0}}}), MakePath({{{0.05f, 0, 0}}})});
    // Pen 1 is used so that its own index differs from that of the path it should get. Both points
    // are within reach, at 0.45 and 0.05, which leaves the path order to decide.
    f.PenAt(1).penState = PenState::Moving;
    f.Hover(1, {0, 0, 0});

    // With `false` the search lights the path it finds; with `true` it also binds the pen to that
    // path in the manager's map.
    EXPECT_TRUE(f.Dragger(1).IsDragOnPath(false));
    EXPECT_EQ(f.Light().PathIndex(), 0);
    EXPECT_TRUE(f.Dragger(1).IsDragOnPath(true));
    EXPECT_EQ(f.Game().PenMap().at(0).Get(), &f.PenAt(1));
    EXPECT_EQ(f.Game().PenMap().at(1).Get(), nullptr);
}

TEST(PathSearch, SeesThePathUnderAPenThatStandsOnIt) {
    TinyLevel f({MakePath({{{0, 0, 0}, {1, 0, 0}}}), MakePath({{{0, 0, 3}}})});
    f.Dragger(0).OnPointerDown({});
    f.Hover(0, {0, 0, 0});
    f.Dragger(0).OnPointerUp({});
    // Lets pen 0 arrive at the path's start, so that it really stands between the second pen and
    // the path.
    f.Settle();
    ASSERT_EQ(f.Game().PenMap().at(0).Get(), &f.PenAt(0));

    // Carried right over the standing pen: the search looks through it to the path.
    f.Dragger(1).OnPointerDown({});
    f.PenAt(1).transform().SetPosition(f.PenAt(0).transform().Position() + glm::vec3(0.0f, 1.2f, 0.0f));
    f.Dragger(1).OnPointerUp({});
    // A path holds one pen: the later drop takes the entry over and the earlier pen goes back to
    // waiting.
    EXPECT_EQ(f.Game().PenMap().at(0).Get(), &f.PenAt(1));
    EXPECT_EQ(f.PenAt(0).penState, PenState::Perpare) << "displaced";
}

struct ReachCase {
    float distance;  // from the spot below the pen to the path's only point
    bool found;
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, APathCountsOnlyWhenAPointLiesCloserThanHalfAUnit) {
    const ReachCase c = GetParam();
    TinyLevel f({MakePath({{{1.0f + c.distance, 0, 0}}})});
    f.PenAt(0).penState = PenState::Moving;
    f.Hover(0, {1, 0, 0});

    EXPECT_EQ(f.Dragger(0).IsDragOnPath(false), c.found);
    // -1 stands for no lit path, which is also what the light holds before the first hit.
    EXPECT_EQ(f.Light().PathIndex(), c.found ? 0 : -1);
    EXPECT_EQ(f.Dragger(0).IsDragOnPath(true), c.found);
    EXPECT_EQ(f.PenAt(0).penState, c.found ? PenState::Ready : PenState::Moving) << "a miss changes nothing";
}

// The limit itself is excluded. 1.5 and 1 are exact in a float, so the 0.5 case sits right on the
// border, with 0.49 just inside.
INSTANTIATE_TEST_SUITE_P(Distances, Reach,
                         ::testing::Values(ReachCase{0.0f, true}, ReachCase{0.49f, true},
                                           ReachCase{0.5f, false}, ReachCase{0.75f, false}));

// ---- releasing ------------------------------------------------------------------------------------------

class Drop : public ::testing::TestWithParam<bool> {};

TEST_P(Drop, SnapsToTheFirstPointOfTheFirstStrokeWhateverPointWasFound) {
    const bool vibration = GetParam();
    // The found point and the snap target lie in different strokes, four units apart, so snapping
    // to the nearest point could not pass for snapping to the start.
    TinyLevel f({MakePath({{{-2, 0, 1}, {-1, 0, 1}}, {{2, 0, 1}}})});
    engine::Haptics::Get().SetVibrationEnabled(vibration);
    PenDragger& dragger = f.Dragger(0);
    dragger.OnPointerDown({});
    f.Hover(0, {2, 0, 1.2f});  // over the last stroke's point
    // Lights the path first, so that the release has a hint to switch off.
    ASSERT_TRUE(dragger.IsDragOnPath(false));
    ASSERT_EQ(f.Light().PathIndex(), 0);

    dragger.OnPointerUp({});
    EXPECT_EQ(f.Light().PathIndex(), -1) << "a release always switches the hint off";
    EXPECT_EQ(f.PenAt(0).penState, PenState::Ready);
    EXPECT_EQ(f.Game().PenMap().at(0).Get(), &f.PenAt(0));
    EXPECT_EQ(f.drawTogether, std::vector<bool>{true}) << "the only pen is ready";
    EXPECT_EQ(f.haptics->Count("impact"), vibration ? 1 : 0);
    if (vibration) {
        EXPECT_EQ(f.haptics->events.back().type, engine::HapticType::LightImpact);
    }

    // x and z come from the first point of the first stroke; 0.2 above it is the height at which a
    // dropped pen stands.
    const glm::vec3 start{-2.0f, 0.2f, 1.0f};
    // 30 frames are half a second and the 31 further on bring it to just over one second, so the
    // glide must last longer than the first and be over by the second.
    f.ctx.RunFrames(30);
    EXPECT_GT(glm::distance(f.PenAt(0).transform().Position(), start), 0.05f)
        << "still on its way after 0.5 s";
    f.ctx.RunFrames(31);
    EXPECT_NEAR(glm::distance(f.PenAt(0).transform().Position(), start), 0.0f, 1e-4f);
    f.Settle();
    EXPECT_NEAR(glm::distance(f.PenAt(0).transform().Position(), start), 0.0f, 1e-4f)
        << "the rack leaves it alone";
}

INSTANTIATE_TEST_SUITE_P(VibrationSwitch, Drop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

struct MissCase {
    const char* name;
    glm::vec3 spot;  // where the pen is let go
};

class Miss : public ::testing::TestWithParam<MissCase> {};

TEST_P(Miss, SendsThePenBackToItsSlotInLevelOrder) {
    TinyLevel f(ThreeApart());
    PenDragger& dragger = f.Dragger(0);
    dragger.OnPointerDown({});
    f.Settle();
    // Shows that the slot was really given up: the two pens left have closed ranks. Only then does
    // the return to -1 prove that the pen goes back to its place in level order and not to the end
    // of the row.
    ASSERT_NEAR(SlotOffset(f, 1), -0.5f, eps);
    f.Hover(0, GetParam().spot);

    dragger.OnPointerUp({});
    EXPECT_EQ(f.PenAt(0).penState, PenState::Perpare);
    f.Settle();
    EXPECT_NEAR(SlotOffset(f, 0), -1.0f, eps);
    EXPECT_NEAR(SlotOffset(f, 1), 0.0f, eps);
    EXPECT_NEAR(SlotOffset(f, 2), 1.0f, eps);
    EXPECT_EQ(f.haptics->Count("impact"), 0);
    for (const auto& [k, pen] : f.Game().PenMap()) EXPECT_EQ(pen.Get(), nullptr) << "path " << k;
}

// The first spot is about 1.6 units from the nearest path point; the second is far away from the
// whole level.
INSTANTIATE_TEST_SUITE_P(Places, Miss,
                         ::testing::Values(MissCase{"OverTheDeskAwayFromPaths", {1.5f, 0, 1.5f}},
                                           MissCase{"OffTheDesk", {100, 0, 100}}),
                         [](const auto& info) { return info.param.name; });

TEST(Drop, RefusedByTheManagerStillSnapsAndTicksThenGoesHome) {
    TinyLevel f({MakePath({{{0, 0, 0}}, {{1, 0, 0}}}), MakePath({{{0, 0, 3}}})}, DrawMode::DrawOneByOne);
    f.Dragger(0).OnPointerDown({});
    f.Hover(0, {0, 0, 0});
    f.Dragger(0).OnPointerUp({});
    f.ctx.RunFrames(2);
    ASSERT_EQ(f.PenAt(0).penState, PenState::Drawing) << "one by one, a dropped pen starts at once";

    f.Dragger(1).OnPointerDown({});
    // Pen 1 is dropped within reach of path 0, so the search succeeds and the refusal comes from
    // the manager.
    f.Hover(1, {0.1f, 0, 0});
    f.Dragger(1).OnPointerUp({});
    EXPECT_EQ(f.PenAt(1).penState, PenState::Perpare) << "path 0 is being drawn";
    // One tick per drop, the refused one included.
    EXPECT_EQ(f.haptics->Count("impact"), 2);
    // Has to cover two trips, the snap onto the path and then the way back to the rack.
    f.Settle(1.5f);
    EXPECT_NEAR(SlotOffset(f, 1), 0.0f, eps) << "alone in the rack";
}

// ---- through the pointer ---------------------------------------------------------------------------------

TEST(PointerDrag, PressDragAndReleaseCarryAPenFromTheRackOntoAPath) {
    TinyLevel f({MakePath({{{-1.5f, 0, 1}, {1.5f, 0, 1}}}), MakePath({{{0, 0, 3}}})});
    engine::Transform& pen = f.PenAt(1).transform();
    // A point up the pen's body in its own space, so that the press lands on the collider and not
    // at the foot.
    const glm::vec3 body = pen.TransformPoint({0.0f, 0.8f, 0.0f});
    const glm::vec3 onScreen = f.camera->WorldToScreenPoint(body);

    f.ctx.input.PointerDown({onScreen.x, onScreen.y});
    f.ctx.RunFrames(1);
    ASSERT_EQ(f.PenAt(1).penState, PenState::Moving) << "the press reaches the pen's collider";

    // Aims close to the path's last point; the pen must still end on the first one, three units
    // away.
    f.ctx.input.PointerMove(f.PointerAiming({1.4f, 0, 1.1f}));
    // With a sixth of the remaining way covered per step, 90 steps leave (5/6)^90 of it, less than
    // a millionth, so the height can be compared closely.
    f.ctx.RunFrames(90);
    EXPECT_EQ(f.Light().PathIndex(), 0);
    EXPECT_NEAR(pen.Position().y, f.Dragger(1).height, 1e-3f) << "carried at the dragging height";

    f.ctx.input.PointerUp(f.ctx.input.pointerPosition);
    f.ctx.RunFrames(1);
    EXPECT_EQ(f.PenAt(1).penState, PenState::Ready);
    EXPECT_EQ(f.Light().PathIndex(), -1);
    EXPECT_EQ(f.Game().PenMap().at(0).Get(), &f.PenAt(1));
    f.Settle();
    EXPECT_NEAR(glm::distance(pen.Position(), glm::vec3(-1.5f, 0.2f, 1.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(SlotOffset(f, 0), 0.0f, eps) << "the other pen waits alone in the rack";
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
