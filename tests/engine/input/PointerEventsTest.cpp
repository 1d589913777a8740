/*
 * Feeds pointer input to a context and checks which objects hear down, drag and up, in what order
 * and with what positions. The fixture aims a camera at a box, projects points on the box to
 * screen positions and adds PointerEvents to the frame. Input is turned into events when a frame
 * runs, so the tests queue input first and then step the context. Recorders write to a shared log
 * that is mostly compared as a whole list, so an extra event fails a test as surely as a missing
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// What the recorders heard, in order; outlives the context so destruction needs no care.
struct EventLog {
    // Grows in step with data, so the same index describes one event in both. A test that clears
    // only the names breaks that pairing for what follows.
    std::vector<std::string> names;
    std::vector<PointerEventData> data;
};

// Needs its log set before the first event arrives, which AddRecorder takes care of.
struct Recorder final : ComponentOf<Recorder>, IPointerDownHandler, IDragHandler, IPointerUpHandler {
    EventLog* log = nullptr;
    bool ignorePress = false;  // like a pen that is busy when pressed
    bool destroyOnDrag = false;

    void OnPointerDown(const PointerEventData& d) override {
        if (!ignorePress) Record("down", d);
    }
    void OnDrag(const PointerEventData& d) override {
        Record("drag", d);
        // Comes after the recording, which still reads the object's name.
        if (destroyOnDrag) gameObject().scene().Destroy(gameObject());
    }
    void OnPointerUp(const PointerEventData& d) override { Record("up", d); }
    void Record(const char* what, const PointerEventData& d) {
        log->names.push_back(gameObject().name + ":" + what);
        log->data.push_back(d);
    }
};

using Names = std::vector<std::string>;

// A main camera at Euler (60, 0, 0) looking down at a 2-unit box at the origin with a recorder on it.
class PointerEventsTest : public ::testing::Test {
protected:
    PointerEventsTest() {
        GameObject& cam = ctx.scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        // At a pitch of 60 degrees and a height of 10, standing back by 10 / tan 60, about 5.77,
        // puts the origin in the centre of the view.
        cam.transform().SetPosition({0, 10, -10 / std::tan(glm::radians(60.0f))});
        cam.transform().SetEulerAngles({60, 0, 0});
        camera = &cam.AddComponent<Camera>();
        box.AddComponent<BoxCollider>().size = glm::vec3(2.0f);
        recorder = &AddRecorder(box);
        // The box reaches from -1 to 1, so its top face is at y = 1. The second point, at 0.8, is
        // still on that face but at another place on the screen.
        onBox = glm::vec2(camera->WorldToScreenPoint({0, 1, 0}));
        otherOnBox = glm::vec2(camera->WorldToScreenPoint({0.8f, 1, 0.8f}));
        // Without this the service would exist but never be stepped, and no event would be
        // delivered.
        ctx.StepService<PointerEvents>(FramePhase::Pointer);
    }

    Recorder& AddRecorder(GameObject& go) {
        auto& r = go.AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    // Runs one frame, so the down event has been delivered when this returns.
    void Press(glm::vec2 at) {
        ctx.input.PointerDown(at);
        ctx.Tick(kDt);
    }
    // Moves once and then rests there, so with several frames only the first can have a delta
    // other than zero.
    void Hold(glm::vec2 at, int frames = 1) {
        ctx.input.PointerMove(at);
        ctx.RunFrames(frames, kDt);
    }
    void Release(glm::vec2 at) {
        ctx.input.PointerUp(at);
        ctx.Tick(kDt);
    }

    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr glm::vec2 kEmpty{20, 20};  // a corner of the screen with nothing under it
    EventLog log;
    Context ctx;
    // Created through the context, so it must stay declared after it.
    GameObject& box = ctx.scene.CreateObject("box");
    Camera* camera = nullptr;
    Recorder* recorder = nullptr;
    glm::vec2 onBox{0.0f}, otherOnBox{0.0f};
};

TEST_F(PointerEventsTest, PressDragsEveryHeldFrameAndReleasesWhereverThePointerIs) {
    Press(onBox);
    ASSERT_EQ(log.names, Names{"box:down"}) << "no drag on the press frame";
    EXPECT_EQ(log.data[0].position, onBox);
    EXPECT_EQ(log.data[0].delta, glm::vec2(0.0f));
    EXPECT_EQ(log.data[0].pressedObject, &box);
    EXPECT_NEAR(log.data[0].pressWorldPosition.y, 1.0f, 1e-3f) << "the press ray meets the box top";
    EXPECT_EQ(PointerEvents::Get().PressedObject(), &box);

    Hold(onBox);                    // not moved: still a drag
    Hold(onBox + glm::vec2(5, 7));  // moved
    Hold(kEmpty, 2);                // off the box: the press still owns the pointer
    Release(kEmpty + glm::vec2(1, 0));
    // Four drags for four held frames: one at rest, one moved and two off the box.
    ASSERT_EQ(log.names, (Names{"box:down", "box:drag", "box:drag", "box:drag", "box:drag", "box:up"}));
    EXPECT_EQ(log.data[1].delta, glm::vec2(0.0f));
    EXPECT_EQ(log.data[2].delta, glm::vec2(5, 7));
    const PointerEventData& up = log.data.back();
    EXPECT_EQ(up.position, kEmpty + glm::vec2(1, 0));
    // Measured from the last held position and not from the press, which pressPosition still
    // reports unchanged.
    EXPECT_EQ(up.delta, glm::vec2(1, 0));
    EXPECT_EQ(up.pressPosition, onBox);
    EXPECT_EQ(up.pressedObject, &box);
    EXPECT_EQ(PointerEvents::Get().PressedObject(), nullptr);

    ctx.RunFrames(3);
    EXPECT_EQ(log.names.size(), 6u) << "nothing after the release";
}

TEST_F(PointerEventsTest, IgnoredPressStillGetsDragAndRelease) {
    // The handler is still called and merely does nothing, so the press belongs to the box just
    // the same.
    recorder->ignorePress = true;
    Press(onBox);
    Hold(onBox, 2);
    Release(onBox);
    EXPECT_EQ(log.names, (Names{"box:drag", "box:drag", "box:up"}));
}

TEST_F(PointerEventsTest, TapWithinOneFramePressesAndReleasesWithoutDrag) {
    // Both are queued before the tick, so one frame has to deliver the press and the release, in
    // that order.
    ctx.input.PointerDown(onBox);
    ctx.input.PointerUp(onBox);
    ctx.Tick(kDt);
    EXPECT_EQ(log.names, (Names{"box:down", "box:up"}));

    // Lifted and put down again before the next frame: the old press ends, a new one begins.
    Press(onBox);
    ctx.input.PointerUp(onBox);
    ctx.input.PointerDown(otherOnBox);
    ctx.Tick(kDt);
    Hold(otherOnBox);
    // The first pair is the tap. The frame with the lift then ends the second press with an up
    // before its new down, and the drag belongs to the third press.
    EXPECT_EQ(log.names, (Names{"box:down", "box:up", "box:down", "box:up", "box:down", "box:drag"}));
    EXPECT_EQ(log.data.back().pressPosition, otherOnBox);
}

struct SilentPressCase {
    const char* name;
    // Runs before the press. Whatever it changes must be undone at the end of the loop, or it
    // leaks into the next case.
    std::function<void(glm::vec2&)> setUp;  // may move the press point
};

TEST_F(PointerEventsTest, PressesThatReachNoHandlerDeliverNothing) {
    const SilentPressCase cases[] = {
        {"empty space", [](glm::vec2& at) { at = kEmpty; }},
        {"disabled handler", [this](glm::vec2&) { recorder->SetEnabled(false); }},
        {"no main camera", [this](glm::vec2&) { camera->gameObject().tag = "Untagged"; }},
        {"Ignore Raycast layer", [this](glm::vec2&) { box.layer = 2; }},
    };
    for (const SilentPressCase& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec2 at = onBox;
        c.setUp(at);
        Press(at);
        Hold(onBox, 2);  // dragging onto the box later does not make it a press
        Release(onBox);
        EXPECT_TRUE(log.names.empty());
        EXPECT_EQ(PointerEvents::Get().PressedObject(), nullptr);
        // Undo for the next case.
        recorder->SetEnabled(true);
        camera->gameObject().tag = "MainCamera";
        box.layer = 0;
    }
}

TEST_F(PointerEventsTest, PressOverUserInterfaceSelectsItAndReachesNoCollider) {
    GameObject& button = ctx.scene.CreateObject("button");
    // Covers a small square around onBox only, so otherOnBox still reaches the collider behind it.
    EventSystem::Get().SetHitRect(button, {onBox - glm::vec2(5), onBox + glm::vec2(5)});
    Press(onBox);
    Hold(onBox);
    Release(onBox);
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(EventSystem::Get().Selected(), &button);

    Press(otherOnBox);  // on the box, outside the button
    EXPECT_EQ(log.names, Names{"box:down"});
    // A press outside the user interface also clears the earlier selection.
    EXPECT_EQ(EventSystem::Get().Selected(), nullptr);
}

TEST_F(PointerEventsTest, ParentWithHandlerReceivesPressOnChildCollider) {
    // Out of the way, because the grip's collider takes up the same place and must be the one that
    // is hit.
    box.SetActive(false);
    GameObject& pen = ctx.scene.CreateObject("pen");
    AddRecorder(pen);
    // The child has the collider and the parent has the handler, so the press has to climb from
    // the hit object to find a receiver.
    GameObject& grip = ctx.scene.CreateObject("grip", &pen.transform());
    grip.AddComponent<BoxCollider>().size = glm::vec3(2.0f);

    Press(onBox);
    Hold(onBox);
    Release(onBox);
    ASSERT_EQ(log.names, (Names{"pen:down", "pen:drag", "pen:up"}));
    // Names the object whose handler took the press, not the child whose collider was hit.
    EXPECT_EQ(log.data[0].pressedObject, &pen);

    // A handler on the hit object itself comes first.
    log.names.clear();
    AddRecorder(grip);
    Press(onBox);
    // The search stops at the nearest handler, so the parent hears nothing this time.
    EXPECT_EQ(log.names, Names{"grip:down"});
}

TEST_F(PointerEventsTest, DestroyedPressedObjectEndsThePressQuietly) {
    recorder->destroyOnDrag = true;
    Press(onBox);
    // The object destroys itself in the first of these frames; the other two and the release must
    // pass without an event.
    Hold(onBox, 3);
    Release(onBox);
    EXPECT_EQ(log.names, (Names{"box:down", "box:drag"}));
    EXPECT_EQ(PointerEvents::Get().PressedObject(), nullptr);
}

TEST_F(PointerEventsTest, DeactivatedPressedObjectEndsThePressEvenIfShownAgain) {
    Press(onBox);
    Hold(onBox);
    // Hiding the object drops the press for good, without an up event. Showing it again does not
    // resume the drag, since that would need a new press.
    box.SetActive(false);
    Hold(onBox, 2);
    box.SetActive(true);
    Hold(onBox);
    Release(onBox);
    EXPECT_EQ(log.names, (Names{"box:down", "box:drag"}));
}

}  // namespace

namespace {

// A quick finger goes down and moves on within one frame: the press is where it went down, and the drag
// follows from the next frame on.
TEST_F(PointerEventsTest, APressThatMovesOnWithinItsFrameLandsWhereItWentDown) {
    // Both are queued before the tick, so at the end of the frame the pointer is already off the
    // box. The press must use the position it went down at.
    ctx.input.PointerDown(onBox);
    ctx.input.PointerMove(kEmpty);
    ctx.Tick(kDt);
    ASSERT_EQ(log.names, (Names{"box:down"})) << "the press went where the pointer was at the frame's end";
    EXPECT_EQ(log.data[0].position, onBox);
    // The pointer is over nothing, but the press still belongs to the box, so the box hears the
    // drag and the release.
    Hold(kEmpty);
    Release(kEmpty);
    EXPECT_EQ(log.names, (Names{"box:down", "box:drag", "box:up"}));

    log.names.clear();
    // The reverse case: looking up the target at the pointer's final position would wrongly press
    // the box.
    ctx.input.PointerDown(kEmpty);
    ctx.input.PointerMove(onBox);
    ctx.Tick(kDt);
    EXPECT_TRUE(log.names.empty()) << "a press on nothing that moves onto the box is no press on it";
    Release(onBox);
}

}  // namespace
