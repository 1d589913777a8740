/*
 * Drives a finish panel built from bare UI objects through its score animation and checks what
 * shows on each frame. The fixture wires the panel and installs a recording haptic backend; Run
 * then sends a score as a message, steps the context at 60 frames a second and returns one
 * snapshot per frame. The tests read those snapshots for the course of the animation and the panel
 * itself for its final state. The panel and the haptic record last for a whole test, so a test
 * that plays several scores has to call Next between them. The text formatting is tested apart,
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Button.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "framework/message/TypedMessage.h"
#include "support/SteppedContext.h"
#include "ui/FinishPanel.h"
#include "ui/UIManager.h"

using Quillory::UI::FinishPanel;

namespace {

// The smallest finish panel: three stars with their effects, the two result blocks (a title and a next
// button each), the percentage text and the bar, woken by a panel manager.
class FinishPanelTest : public ::testing::Test {
protected:
    FinishPanelTest() {
        // The backend is installed on the global haptics instance; the member initialisers have
        // run by now, so the recorder already exists.
        engine::Haptics::Get().SetBackend(haptics);
        ctx.screen = {1080, 1920};
        engine::GameObject& canvas = ctx.scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& root = Ui("FinishPanel", canvas);
        panel = &root.AddComponent<FinishPanel>();
        for (int i = 0; i < 3; ++i) {
            panel->stars.emplace_back(Ui("star", root).GetComponent<engine::RectTransform>());
            panel->stars.back()->transform().SetLocalScale(glm::vec3(0.0f));
            engine::GameObject& fx = Ui("fx", root);
            fx.SetActive(false);
            panel->starsFXs.emplace_back(&fx);
        }
        // Walks pointers to the two fields so that each can be assigned in the loop. The title is
        // made before the button, which puts the button at child index 1, where a later test looks
        // it up.
        for (auto* block : {&panel->fail, &panel->complete}) {
            engine::GameObject& b = Ui("block", root);
            Ui("title", b);
            Ui("next", b).AddComponent<engine::Button>();
            b.SetActive(false);
            *block = &b;
        }
        panel->progressTxt = &Ui("progress", root).AddComponent<engine::Text>();
        panel->progressImg = &Ui("bar", root).AddComponent<engine::Image>();
        root.SetActive(false);
        // The manager comes last, so the panel it receives already has its stars, blocks, text and
        // bar, and its object is inactive.
        ctx.scene.CreateObject("UIManager")
            .AddComponent<Quillory::Manager::UIManager>(
                std::vector<engine::Handle<Quillory::UI::UIPanel>>{panel});
    }
    engine::GameObject& Ui(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& o = ctx.scene.CreateObject(name, &parent.transform());
        o.AddComponent<engine::RectTransform>();
        return o;
    }

    struct Frame {
        std::string text;
        float fill = 0;
        int heavy = 0;  // heavy impacts so far
        bool fx[3]{};
    };
    // Sends the score and records every frame for `seconds`.
    std::vector<Frame> Run(float score, float seconds = 6.0f) {
        QUARN::Message::Send<GameMessage::FinishDraw>(score);
        std::vector<Frame> frames;
        // Six seconds give 360 frames. The snapshot is taken after the tick, so frames[i] holds
        // the state i + 1 ticks after the message.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            ctx.Tick(1.0f / 60.0f);
            Frame f{panel->progressTxt->text, panel->progressImg->fillAmount, Heavy()};
            for (int s = 0; s < 3; ++s) f.fx[s] = panel->starsFXs[static_cast<std::size_t>(s)]->ActiveSelf();
            frames.push_back(f);
        }
        return frames;
    }
    int Heavy() const {
        int n = 0;
        // The comparison adds 1 or 0. The total covers the whole test, not just the latest run.
        for (const auto& e : haptics->events)
            n += e.what == "impact" && e.type == engine::HapticType::HeavyImpact;
        return n;
    }
    // stoi stops at the first character that is not a digit, so "95% ACCURATE" gives 95; text
    // without a leading number would throw.
    static int Shown(const std::string& text) { return std::stoi(text); }

    quillory_test::SteppedContext ctx;
    std::shared_ptr<engine::RecordingHapticBackend> haptics =
        std::make_shared<engine::RecordingHapticBackend>();
    FinishPanel* panel = nullptr;
};

TEST_F(FinishPanelTest, CountsUpToTheScoreWithItsStarsAndShowsTheRightBlock) {
    const struct {
        float score;
        const char* text;
        int stars;  // effects shown
        bool complete;
    } cases[] = {
        {0.0f, "0% ACCURATE", 0, false},
        {0.2f, "20% ACCURATE", 0, false},
        // The stars follow the counted value, which passes 0.3 on the frame that ends the count.
        {0.29f, "29% ACCURATE", 1, false},
        {0.49f, "49% ACCURATE", 1, false},
        {0.5f, "50% ACCURATE", 1, true},
        {0.95f, "95% ACCURATE", 3, true},
        {1.0f, "100% ACCURATE", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        panel->Next();  // closes the panel and hides the stars of the last case
        const auto frames = Run(c.score);
        EXPECT_EQ(frames.back().text, c.text);
        EXPECT_FLOAT_EQ(frames.back().fill, c.score);
        int peak = 0;
        for (const Frame& f : frames) {
            peak = std::max(peak, Shown(f.text));
            EXPECT_LE(f.fill, c.score) << "the bar never passes the score";
        }
        // Equality works both ways: a peak above the score means an overshoot, one below it means
        // the count never arrived.
        EXPECT_EQ(peak, Shown(c.text)) << "the text never passes the score, not even for a frame";
        int shown = 0;
        for (bool fx : frames.back().fx) shown += fx;
        EXPECT_EQ(shown, c.stars);
        EXPECT_TRUE(panel->gameObject().ActiveSelf());
        EXPECT_EQ(panel->complete->ActiveSelf(), c.complete);
        EXPECT_EQ(panel->fail->ActiveSelf(), !c.complete);
        // The fixture never sets nextBtn, so a value here comes from the panel. The assert guards
        // the dereference that follows.
        ASSERT_TRUE(panel->nextBtn);
        EXPECT_EQ(panel->nextBtn->LocalScale(), glm::vec3(1.0f)) << "the next button has grown";
    }
}

TEST_F(FinishPanelTest, TheTimelineOfAScoreOf95) {
    const auto frames = Run(0.95f);
    // 1.5 s of waiting: nothing moves.
    for (int i = 0; i < 89; ++i) ASSERT_EQ(frames[static_cast<std::size_t>(i)].text, "0% ACCURATE") << i;
    EXPECT_EQ(haptics->Count("start"), 1);
    EXPECT_EQ(haptics->events.front().intensity, 0.5f);
    // Five seconds outlast the wait and the count together, 1.5 + 0.95 = 2.45 s, so the count is
    // over before the vibration would run out by itself.
    EXPECT_EQ(haptics->events.front().seconds, 5.0f);
    // Then a point of accuracy per 1/100 s, a frame adding about 1.7 points.
    int counted = 0, lastShown = 0;
    std::size_t end = 0;
    // The wait is 90 frames, so index 89 is its last one and the earliest that may differ. A frame
    // adds 100 / 60 = 1.67 points, enough to raise the whole number each time, so 95 points take
    // 57 counted frames; end keeps the index of the last.
    for (std::size_t i = 89; i < frames.size(); ++i) {
        const int shown = Shown(frames[i].text);
        ASSERT_GE(shown, lastShown);
        if (shown > lastShown) ++counted, end = i;
        lastShown = shown;
    }
    EXPECT_NEAR(counted, 57, 2) << "0.95 s at 60 frames a second";
    // Stars by band of the counted value, each band's star on every counted frame in it.
    for (std::size_t i = 89; i <= end; ++i) {
        // The text is rounded to whole points, so the checks leave 0.02 free on either side of
        // 0.6, and stop short of 0.3 and 0.9 likewise: at 59% to 61% the second star may be on or
        // off.
        const float shown = static_cast<float>(Shown(frames[i].text)) / 100.0f;
        if (shown > 0.32f) EXPECT_TRUE(frames[i].fx[0]) << i;
        if (shown < 0.58f) EXPECT_FALSE(frames[i].fx[1]) << i;
        if (shown > 0.62f) EXPECT_TRUE(frames[i].fx[1]) << i;
        if (shown < 0.88f) EXPECT_FALSE(frames[i].fx[2]) << i;
    }
    EXPECT_TRUE(frames.back().fx[2]);
    // From 0.3 to 0.95 is 65 points, and 65 / 1.67 = 39 frames.
    EXPECT_NEAR(Heavy(), 39, 2) << "a heavy impact on each counted frame from 0.3 on";
    EXPECT_EQ(haptics->Count("stop"), 1);
    // The block 1 s after the count ends, its next button at scale 0 until it grows a second later.
    EXPECT_FALSE(panel->complete->ActiveSelf() && end + 59 >= frames.size());
    EXPECT_TRUE(panel->complete->ActiveSelf());
    EXPECT_FALSE(panel->fail->ActiveSelf());
}

TEST_F(FinishPanelTest, AScoreOfZeroVibratesAndStopsAtOnceAndShowsNoStar) {
    const auto frames = Run(0.0f, 2.0f);
    EXPECT_EQ(haptics->Count("start"), 1);
    EXPECT_EQ(haptics->Count("stop"), 1);
    EXPECT_EQ(Heavy(), 0);
    for (const Frame& f : frames) EXPECT_EQ(f.text, "0% ACCURATE");
    // The run covered 2 s; another 120 frames bring it to 4 s, past the wait and the pause before
    // the block.
    ctx.RunFrames(120);
    EXPECT_TRUE(panel->fail->ActiveSelf());
}

TEST_F(FinishPanelTest, NextClosesThePanelHidesTheStarsAndTheBlocks) {
    Run(1.0f);
    // Child 1 is the button, after the title. Its click event is invoked directly, with no pointer
    // input.
    auto* next = panel->complete->transform().Children()[1]->gameObject().GetComponent<engine::Button>();
    next->onClick.Invoke();
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_FALSE(panel->complete->ActiveSelf());
    for (const auto& s : panel->stars) EXPECT_EQ(s->transform().LocalScale(), glm::vec3(0.0f));
    for (const auto& fx : panel->starsFXs) EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(FinishPanelTest, AScoreSentAfterThePanelsObjectIsGoneReachesNoListener) {
    ctx.scene.Destroy(panel->gameObject());
    ctx.Tick(1.0f / 60.0f);  // the flush deletes the panel
    // The object is deleted by now, so the pointer is cleared. Run would read through it, which is
    // why the message is sent by hand below.
    panel = nullptr;
    QUARN::Message::Send<GameMessage::FinishDraw>(0.5f);
    ctx.RunFrames(10);
    const auto& map = QUARN::Message::MessageManager::Instance().Map();
    const auto listeners = map.find(static_cast<int>(GameMessage::FinishDraw));
    // Either no entry for the message or an entry with an empty list counts as having no listener.
    EXPECT_TRUE(listeners == map.end() || listeners->second.Empty()) << "the panel's listener went with it";
}

TEST(FormatAccuracy, RoundsToWholePoints) {
    using Quillory::UI::FormatAccuracy;
    const struct {
        float share;
        const char* text;
    } cases[] = {{0.0f, "0% ACCURATE"},    {0.5f, "50% ACCURATE"},    {0.95f, "95% ACCURATE"},
                 {0.994f, "99% ACCURATE"}, {0.995f, "100% ACCURATE"}, {1.0f, "100% ACCURATE"}};
    // One string serves all cases, so each call has to replace the text left by the one before.
    // The rounding edge lies between 0.994, which gives 99, and 0.995, which gives 100.
    std::string out;
    for (const auto& c : cases) {
        FormatAccuracy(c.share, out);
        EXPECT_EQ(out, c.text);
    }
}

}  // namespace
