/*
 * Runs a pen's DoPath coroutine one frame at a time and checks its timing, route, painting and
 * vibration against the recorded frames. RunBench sets up the pen, its Run method drives the
 * coroutine and stores a snapshot after each frame, and Spans and Closest turn those snapshots
 * into durations and distances. The end callback marks the frame in which the run finished, and
 * the expected lengths are counted from it. Frame counts carry a small tolerance because phases
 * may begin or end a frame to either side.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "play/Pen.h"
#include "play/loader/PenTemplateLoader.h"
#include "support/SteppedContext.h"

namespace {

using Quillory::Base::Path;
using Quillory::Base::Stroke;
using Quillory::Mono::Pen;

// One pen from the shipped template, painting red, and a recorder of what it does frame by frame.
struct RunBench {
    quillory_test::SteppedContext ctx;
    std::shared_ptr<engine::RecordingHapticBackend> haptics =
        std::make_shared<engine::RecordingHapticBackend>();
    // Points into an object held by ctx.scene, so it is usable only while ctx lives.
    Pen* pen = nullptr;

    struct Frame {
        PenState state;
        glm::vec3 position;
        bool painting;
        // A running total up to this frame, not the number of events within it.
        std::size_t hapticEvents;
    };
    std::vector<Frame> frames;    // after each frame
    std::optional<int> endFrame;  // the frame in which the end callback ran (1-based)
    int endIndex = -1;
    PenColor endColor = PenColor::Transparent;
    // Counted rather than flagged, so that a callback that runs twice is noticed.
    int endCalls = 0;

    RunBench() {
        engine::Haptics::Get().SetBackend(haptics);
        Pen& tpl = LoadPenTemplate(QUILLORY_SOURCE_DIR "/assets/pen.json", ctx.templates);
        pen = ctx.scene.Instantiate(tpl.gameObject()).GetComponent<Pen>();
        pen->Initialize({PenColor::Red, {0.9f, 0.1f, 0.1f, 1.0f}, engine::Color::White()}, 0.2f);
        pen->transform().SetPosition({-3.0f, 0.2f, 0.0f});
    }

    // Runs `path` as path 7 (its expected colour is not the pen's), until the end callback and `extra`
    // frames.
    void Run(Path path, int extra = 0) {
        // The callback captures this bench, which therefore has to stay in place until the run is
        // over.
        pen->StartRoutine(pen->DoPath(std::move(path), 7, [this](int index, PenColor c) {
            ++endCalls;
            endIndex = index;
            endColor = c;
            // The callback runs inside a frame whose snapshot is not stored yet, hence the + 1:
            // with 132 snapshots stored, the run ends in frame 133.
            endFrame = static_cast<int>(frames.size()) + 1;
            pen->penState = PenState::End;  // as the manager does
        }));
        // Ten seconds is the cap for a run whose callback never comes; endFrame then stays empty
        // and the tests stop at their first assertion. With an end in frame 133 and 3 extra
        // frames, 136 snapshots are kept.
        for (int i = 0; i < 60 * 10 && (!endFrame || static_cast<int>(frames.size()) < *endFrame + extra);
             ++i) {
            ctx.RunFrames(1);
            frames.push_back({pen->penState, pen->transform().Position(), pen->p3DHitNearby->Enabled(),
                              haptics->events.size()});
        }
    }

    // Lengths in frames of each unbroken run of `state`, in order.
    [[nodiscard]] std::vector<int> Spans(PenState state) const {
        std::vector<int> spans;
        // Starts from a state the tests do not ask for, so a run that begins in the very first
        // frame still opens a span. Drawing, Drawing, MidPausing, Drawing gives {2, 1} for
        // Drawing.
        PenState before = PenState::Perpare;
        for (const Frame& f : frames) {
            if (f.state == state) {
                if (before != state) spans.push_back(0);
                ++spans.back();
            }
            before = f.state;
        }
        return spans;
    }

    // The closest the pen came to `p`.
    [[nodiscard]] float Closest(const glm::vec3& p) const {
        // With no frames this huge value is returned, and the distance checks fail instead of
        // passing by accident.
        float best = 1e9f;
        for (const Frame& f : frames) best = std::min(best, glm::distance(f.position, p));
        return best;
    }
};

Stroke Line(float z, int points = 4) {
    Stroke s;
    // Points lie one unit apart along x: four run from -1.5 to 1.5, six reach 3.5.
    for (int i = 0; i < points; ++i) s.emplace_back(-1.5f + static_cast<float>(i), 0.0f, z);
    return s;
}

Path MakePath(std::vector<Stroke> strokes) {
    return Path(std::move(strokes), 0.2f, PenColor::Blue);
}

constexpr int Lift = 12;   // 0.2 s
constexpr int Pause = 36;  // 0.6 s between two strokes

TEST(PenRun, OneStrokeDrawsForTwoSecondsLiftsAndReportsThePensOwnColour) {
    RunBench b;
    b.Run(MakePath({Line(0.0f)}), 3);
    ASSERT_TRUE(b.endFrame);
    // 1 + 120 + 12 = 133 frames, with the two seconds of drawing taking 120 of them.
    EXPECT_NEAR(*b.endFrame, 1 + 120 + Lift, 2) << "about 2.2 s";
    EXPECT_EQ(b.endCalls, 1);
    EXPECT_EQ(b.endIndex, 7);
    EXPECT_EQ(b.endColor, PenColor::Red) << "the pen's colour, not the one the path expects";
    EXPECT_TRUE(b.Spans(PenState::MidPausing).empty());
    EXPECT_LT(b.Closest(Line(0.0f).back()), 1e-3f) << "the stroke is followed to its end";

    // The brush paints from the start to the end of the strokes, not during the final lift.
    const auto& lastStrokeFrame = b.frames[static_cast<std::size_t>(*b.endFrame - Lift - 2)];
    // For an end in frame 133 the index is 133 - 12 - 2 = 119, which is frame 120 counted from
    // one, just before the lift.
    EXPECT_TRUE(lastStrokeFrame.painting);
    EXPECT_FALSE(b.frames.back().painting);

    // The continuous vibration runs once, for the stroke, and stops when the lift begins.
    ASSERT_EQ(b.haptics->events.size(), 2u);
    const auto& start = b.haptics->events[0];
    EXPECT_EQ(start.what, "start");
    EXPECT_FLOAT_EQ(start.intensity, 0.5f);
    EXPECT_FLOAT_EQ(start.sharpness, 0.5f);
    // Three seconds outlast this run of about 2.2, so the vibration needs the explicit stop
    // checked next.
    EXPECT_FLOAT_EQ(start.seconds, 3.0f);
    EXPECT_EQ(b.haptics->events[1].what, "stop");
    // Finds the first snapshot that includes the stop. The search ends because two events were
    // asserted above and the last snapshot holds the full total.
    int stopFrame = 0;
    while (b.frames[static_cast<std::size_t>(stopFrame)].hapticEvents < 2) ++stopFrame;
    EXPECT_NEAR(stopFrame + 1, *b.endFrame - Lift, 1);
    EXPECT_FALSE(engine::Haptics::Get().ContinuousActive());
}

TEST(PenRun, FourStrokesTakeHalfASecondEachWithThreePausesBetween) {
    RunBench b;
    // The strokes have 4, 2, 6 and 4 points, so equal times show that the share does not depend on
    // length.
    std::vector<Stroke> strokes{Line(-1.5f), Line(-0.5f, 2), Line(0.5f, 6), Line(1.5f)};
    b.Run(MakePath(strokes), 3);
    ASSERT_TRUE(b.endFrame);
    // 1 + 120 + 3 * 36 + 12 = 241 frames, about four seconds, which is longer than the vibration
    // lasts.
    EXPECT_NEAR(*b.endFrame, 1 + 120 + 3 * Pause + Lift, 2);

    const std::vector<int> drawing = b.Spans(PenState::Drawing);
    const std::vector<int> pausing = b.Spans(PenState::MidPausing);
    ASSERT_EQ(drawing.size(), 4u);
    ASSERT_EQ(pausing.size(), 3u) << "no pause after the fourth stroke";
    EXPECT_NEAR(drawing[0], 1 + 30, 2);
    EXPECT_NEAR(drawing[1], 30, 2);
    EXPECT_NEAR(drawing[2], 30, 2);
    EXPECT_NEAR(drawing[3], 30 + Lift, 2) << "the pen is still drawing during the final lift";
    for (int p : pausing) EXPECT_NEAR(p, Pause, 2);
    for (const Stroke& s : strokes) {
        EXPECT_LT(b.Closest(s.back()), 1e-3f);
        EXPECT_LT(b.Closest(s.back() + glm::vec3(0, 1, 0)), 1e-3f) << "lifted over a stroke's end";
    }
    // Starts at the second stroke, as no pause leads into the first.
    for (std::size_t s = 1; s < strokes.size(); ++s)
        EXPECT_LT(b.Closest(strokes[s].front() + glm::vec3(0, 1, 0)), 1e-3f) << "lifted over stroke " << s;
    EXPECT_EQ(b.haptics->Count("start"), 1);
    EXPECT_FALSE(engine::Haptics::Get().ContinuousActive()) << "the 3 s vibration has run out by itself";
}

struct EmptyCase {
    const char* name;
    std::vector<Stroke> strokes;
    int drawnStrokes;  // strokes with points: they share the 2 s
};

class EmptyStroke : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyStroke, IsSkippedAndTheOthersShareTheTime) {
    RunBench b;
    b.Run(MakePath(GetParam().strokes), 1);
    ASSERT_TRUE(b.endFrame) << "the run ends";
    const int n = GetParam().drawnStrokes;
    // Two drawn strokes give 1 + 120 + 36 + 12 = 169 frames. With none, the drawing time drops out
    // but the lift stays: 1 + 12 = 13.
    EXPECT_NEAR(*b.endFrame, 1 + (n > 0 ? 120 : 0) + std::max(0, n - 1) * Pause + Lift, 2);
    EXPECT_EQ(b.Spans(PenState::MidPausing).size(), static_cast<std::size_t>(std::max(0, n - 1)));
    for (const Stroke& s : GetParam().strokes) {
        // An empty stroke has no last point, so back() must not be called on it.
        if (!s.empty()) {
            EXPECT_LT(b.Closest(s.back()), 1e-3f);
        }
    }
    EXPECT_EQ(b.endCalls, 1);
}

// "Only" is a path holding one empty stroke, while "None" holds no strokes; both must still reach
// the end callback.
INSTANTIATE_TEST_SUITE_P(Strokes, EmptyStroke,
                         ::testing::Values(EmptyCase{"InTheMiddle", {Line(-1.0f), {}, Line(1.0f)}, 2},
                                           EmptyCase{"Last", {Line(-1.0f), {}}, 1},
                                           EmptyCase{"First", {{}, Line(1.0f)}, 1},
                                           EmptyCase{"Only", {{}}, 0}, EmptyCase{"None", {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
