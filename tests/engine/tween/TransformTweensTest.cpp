#include "support/engine/TweenTestKit.h"

using namespace engine;
using namespace engine::tween;
using namespace quillory_test;

namespace {

// The object hangs under a moved, turned and scaled parent, so world and local tweens differ.
class TransformTweensTest : public TweenTest {
protected:
    TransformTweensTest() {
        parent.SetPosition({10, 0, 0});
        parent.SetEulerAngles({0, 90, 0});
        parent.SetLocalScale(glm::vec3(2.0f));
        transform.SetParent(&parent, false);
    }
    Transform& parent = ctx.scene.CreateObject("parent").transform();
};

TEST_F(TransformTweensTest, MovesInWorldAndLocalSpace) {
    MoveTo(transform, {1, 2, 3}, 1.0f);
    ctx.RunFrames(60);
    ExpectNear(transform.Position(), {1, 2, 3});

    LocalMoveTo(transform, {1, 2, 3}, 1.0f);
    ctx.RunFrames(60);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TransformTweensTest, ScalesTheLocalScale) {
    ScaleTo(transform, {1, 2, 3}, 0.5f);
    ctx.RunFrames(30);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1, 2, 3));
    ScaleTo(transform, 1.1f, 0.5f);
    ctx.RunFrames(30);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.1f));
}

// Independent tweens on one transform all apply, in the order they were made: the newer one has the
// last word on what both write.
TEST_F(TweenTest, TweensOnOneTargetApplyInCreationOrder) {
    for (bool heightFirst : {false, true}) {
        transform.SetPosition({0, 0, 0});
        if (heightFirst) MoveYTo(transform, 5.0f, 1.0f);
        MoveTo(transform, {1, 2, 3}, 1.0f);
        if (!heightFirst) MoveYTo(transform, 5.0f, 1.0f);
        ScaleTo(transform, 3.0f, 1.0f);
        ctx.RunFrames(60);
        EXPECT_EQ(transform.Position(), glm::vec3(1, heightFirst ? 2 : 5, 3))
            << "height first: " << heightFirst;
        EXPECT_EQ(transform.LocalScale(), glm::vec3(3.0f));
    }
}

struct Turn {
    glm::vec3 from;
    glm::vec3 to;
    float halfwayYaw;  // degrees, in [0, 360)
};

// The target's quaternion may sit on the far side of the start's (yaw 350 -> 10): the turn must still take
// the 20 degree way, not the 340 degree one.
TEST_F(TweenTest, RotatesTheShortestWay) {
    const Turn turns[] = {
        {{0, 350, 0}, {0, 10, 0}, 0},
        {{0, 10, 0}, {0, 350, 0}, 0},
        {{0, 0, 0}, {0, 270, 0}, 315},
        {{0, 0, 0}, {0, 100, 0}, 50},
    };
    for (const Turn& t : turns) {
        transform.SetEulerAngles(t.from);
        RotateTo(transform, t.to, 1.0f).SetEase(Ease::Linear);
        ctx.RunFrames(2, 0.25f);
        ExpectSameRotation(transform.Rotation(), EulerToQuat({0, t.halfwayYaw, 0}));
        ctx.RunFrames(2, 0.25f);
        ExpectSameRotation(transform.Rotation(), EulerToQuat(t.to));
    }
}

TEST_F(TransformTweensTest, RotatesInWorldAndLocalSpace) {
    const glm::vec3 euler{-90, 0, 0};
    RotateTo(transform, euler, 1.0f);
    ctx.RunFrames(60);
    ExpectSameRotation(transform.Rotation(), EulerToQuat(euler));

    LocalRotateTo(transform, {-40, -73, 11}, 1.0f);
    ctx.RunFrames(60);
    ExpectSameRotation(transform.LocalRotation(), EulerToQuat({-40, -73, 11}));
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
    LocalRotateTo(transform, {0, 90, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    ctx.RunFrames(5, 0.5f);
    ExpectSameRotation(transform.LocalRotation(), EulerToQuat({0, 225, 0}));
    ctx.RunFrames(1, 0.5f);
    ExpectSameRotation(transform.LocalRotation(), EulerToQuat({0, 270, 0}));
}

struct JumpSample {
    float time;
    glm::vec3 position;
};

TEST_F(TweenTest, JumpsHopOverAStraightGroundTrack) {
    transform.SetPosition({0, 0, 0});
    int done = 0;
    JumpTo(transform, {4, 1, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    const JumpSample samples[] = {
        {0.25f, {1, 0.25f + 2.0f, 0}},  // top of the first hop
        {0.5f, {2, 0.5f, 0}},           // touching down between hops
        {0.75f, {3, 0.75f + 2.0f, 0}},
        {1.0f, {4, 1, 0}},
    };
    for (const JumpSample& s : samples) {
        ctx.Tick(0.25f);
        ExpectNear(transform.Position(), s.position);
    }
    EXPECT_EQ(transform.Position(), glm::vec3(4, 1, 0)) << "lands exactly";
    EXPECT_EQ(done, 1);
}

TEST_F(TransformTweensTest, LocalJumpLandsOnTheLocalTarget) {
    LocalJumpTo(transform, {0, 0, 2}, 1.0f, 3, 1.0f);
    ctx.RunFrames(30);
    EXPECT_GT(transform.LocalPosition().y, 0.0f);
    ctx.RunFrames(30);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0, 0, 2));
}

// Segments of 1 and 3 units: at constant speed a quarter of the time reaches the corner, half of it is a
// third of the way up the long segment.
TEST_F(TweenTest, PathRunsAtConstantSpeedFromWhereTheObjectStands) {
    transform.SetPosition({5, 5, 5});  // overwritten before the first step
    TweenHandle h = PathTo(transform, {{1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1.0f).SetEase(Ease::Linear);
    transform.SetPosition({0, 0, 0});
    const JumpSample samples[] = {
        {0.25f, {1, 0, 0}}, {0.5f, {1, 1, 0}}, {0.75f, {1, 2, 0}}, {1.0f, {1, 3, 0}}};
    for (const JumpSample& s : samples) {
        ctx.Tick(0.25f);
        ExpectNear(transform.Position(), s.position);
    }
    EXPECT_EQ(transform.Position(), glm::vec3(1, 3, 0));
    EXPECT_FALSE(h.IsActive());
}

// A listener hears every point once, in order, in the frame the object passes it, however many points one
// frame crosses; the last point when the tween lands on it.
TEST_F(TweenTest, PathTellsItsListenerOfEachPointAsItPassesIt) {
    struct Heard {
        std::vector<glm::vec3> points;
        static void Add(void* self, const glm::vec3& p) { static_cast<Heard*>(self)->points.push_back(p); }
    } heard;
    transform.SetPosition({0, 0, 0});
    const std::vector<glm::vec3> route{{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {6, 2, 0}};  // 8 units
    PathTo(transform, route, 1.0f, {&Heard::Add, &heard}).SetEase(Ease::Linear);
    ctx.Tick(0.125f);  // 1 unit: on the first point
    EXPECT_EQ(heard.points, std::vector<glm::vec3>(route.begin(), route.begin() + 1));
    ctx.Tick(0.3125f);  // 3.5 units: two more crossed in one frame
    EXPECT_EQ(heard.points, std::vector<glm::vec3>(route.begin(), route.begin() + 3));
    ctx.Tick(0.25f);  // 5.5 units: on the long segment
    EXPECT_EQ(heard.points, std::vector<glm::vec3>(route.begin(), route.begin() + 4));
    ctx.Tick(0.25f);  // 7.5 units: nothing new
    EXPECT_EQ(heard.points.size(), 4u);
    ctx.Tick(0.25f);
    EXPECT_EQ(heard.points, route);
    ctx.RunFrames(3);
    EXPECT_EQ(heard.points.size(), route.size()) << "nothing twice";
}

TEST_F(TweenTest, PathLoops) {
    PathTo(transform, {{2, 0, 0}, {2, 2, 0}}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    ctx.RunFrames(5, 0.25f);  // a quarter of the way back: 1 of the path's 4 units from its end
    ExpectNear(transform.Position(), {2, 1, 0});
    ctx.RunFrames(3, 0.25f);
    EXPECT_EQ(transform.Position(), glm::vec3(0, 0, 0));

    PathTo(transform, {{2, 0, 0}}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    ctx.RunFrames(3, 0.5f);
    ExpectNear(transform.Position(), {3, 0, 0});
}

TEST_F(TransformTweensTest, LocalPathAndEmptyPath) {
    LocalPathTo(transform, {{0, 0, 1}, {0, 1, 1}}, 1.0f);
    ctx.RunFrames(60);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0, 1, 1));

    int done = 0;
    PathTo(transform, {}, 1.0f).OnComplete([&] { ++done; });
    ctx.RunFrames(60);
    ExpectNear(transform.LocalPosition(), {0, 1, 1});
    EXPECT_EQ(done, 1);
}

}  // namespace
