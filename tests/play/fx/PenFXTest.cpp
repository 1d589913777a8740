/*
 * Checks the trail effects a pen leaves: how many it makes, where they start, which colour they
 * get and how they return to the pool. `FxBench` builds a pen from the real template but gives it
 * a factory with two hand-made effect templates; a test then sets `penState` and runs frames. In
 * Drawing the pen takes one effect from the factory per frame, places and colours it, and steps it
 * together with the older ones in `penFXes`. An effect whose age passes its duration leaves that
 * list and goes back to the shared pool.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/manager/ObjectPool.h"
#include "play/Pen.h"
#include "play/fx/FXFactory.h"
#include "play/fx/FXRamdomPos.h"
#include "play/fx/FXStayFly.h"
#include "play/loader/PenTemplateLoader.h"

namespace {

using Quillory::Mono::FXRamdomPos;
using Quillory::Mono::FXStayFly;
using Quillory::Mono::Pen;
using Quillory::Mono::PenFX;

enum class Kind { RamdomPos, StayFly };

// One bench frame. Ages are checked as multiples of it, and a duration of 0.5 s equals 30 frames.
constexpr float Dt = 1.0f / 60.0f;
// An alpha other than 1, so that the paint test can see whether alpha is carried over.
const engine::Color PenPaint{0.2f, 0.6f, 0.3f, 0.4f};

// A pen from the shipped template with a factory of two hand-made effect templates; index 1 (the one pens
// leave) is of the kind asked for.
struct FxBench {
    // Declared first and so destroyed last: the log capture and the pen both depend on it.
    engine::Context ctx;
    engine::LogCapture logs{ctx.log};
    // The pen template is given this member's address, so a bench must stay where it was built.
    FXFactory factory;
    PenFX* trail = nullptr;  // the template at index 1
    Pen* pen = nullptr;

    explicit FxBench(Kind kind, float duration = 0.5f, float posRange = 0.3f, bool randomColor = false) {
        // Fills index 0, so that the template under test lands at index 1, the one the pen asks
        // for.
        MakeTemplate(Kind::StayFly, "Other", 0.5f, 0.1f, false);
        trail = &MakeTemplate(kind, "Trail", duration, posRange, randomColor);
        Pen& tpl = LoadPenTemplate(QUILLORY_SOURCE_DIR "/assets/pen.json", ctx.templates);
        // Set on the template before it is instantiated, so that the pen made from it starts out
        // with this factory.
        tpl.factory = &factory;
        pen = ctx.scene.Instantiate(tpl.gameObject()).GetComponent<Pen>();
        pen->Initialize({PenColor::Green, PenPaint, engine::Color::White()}, 0.2f);
        ctx.RunFrames(1);
    }

    PenFX& MakeTemplate(Kind kind, const char* name, float duration, float posRange, bool randomColor) {
        engine::GameObject& go = ctx.templates.CreateObject(name);
        go.AddComponent<engine::MeshRenderer>();
        // Size zero, so the size seen on an effect comes from its `scaleCurve` once it is stepped.
        go.transform().SetLocalScale(glm::vec3(0.0f));
        PenFX* fx = nullptr;
        if (kind == Kind::RamdomPos) {
            auto& c = go.AddComponent<FXRamdomPos>();
            // Linear from 0.5 to 1.5 over the lifetime, so the scale is 0.5 plus age divided by
            // duration, which keeps the expected values easy to work out.
            c.scaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f);
            c.posRange = posRange;
            fx = &c;
        } else {
            auto& c = go.AddComponent<FXStayFly>();
            c.scaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f);
            c.speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
            c.height = 2.0f;
            c.posRange = posRange;
            fx = &c;
        }
        fx->duration = duration;
        fx->randomColor = randomColor;
        // The position in this list is the index used by `GetPenFX`, so the order of the
        // `MakeTemplate` calls matters.
        factory.FXes.emplace_back(fx);
        return *fx;
    }

    [[nodiscard]] PenFX& Newest() const { return *pen->penFXes.back(); }
    // The pool is a shared instance whose queues go by template name, here that of the template at
    // index 1.
    [[nodiscard]] std::size_t Pooled() const {
        return QUARN::Manager::ObjectPool::Instance().QueueLength("Trail");
    }
    // Counts effects in the scene whether live or pooled, so it shows how many were ever made. The
    // templates live in another scene and are not counted.
    [[nodiscard]] int TrailObjects() const {
        int n = 0;
        for (const engine::GameObject* go : ctx.scene.Objects()) n += go->GetComponent<PenFX>() ? 1 : 0;
        return n;
    }
    [[nodiscard]] engine::Color ColourOf(const PenFX& fx) const {
        return fx.meshRenderers.at(0)->PropertyBlock().GetColor("_BaseColor");
    }
};

TEST(TrailEffects, OnePerFrameWhileDrawingNoneWhilePausingEachSteppedInTheFrameItWasMade) {
    FxBench b(Kind::RamdomPos, 0.5f);
    b.pen->penState = PenState::Drawing;
    for (std::size_t frame = 1; frame <= 20; ++frame) {
        b.ctx.RunFrames(1);
        ASSERT_EQ(b.pen->penFXes.size(), frame);
        EXPECT_FLOAT_EQ(b.Newest().age, Dt) << "stepped once in the frame of its making";
        // After one step the scale is 0.5 + (1/60)/0.5, about 0.533.
        EXPECT_FLOAT_EQ(b.Newest().transform().LocalScale().x, 0.5f + Dt / 0.5f);
        EXPECT_NEAR(b.pen->penFXes.front()->age, static_cast<float>(frame) * Dt, 1e-5f)
            << "every one is stepped";
    }
    // At one a frame and half a second each, about 30 live at once, all from a pool that stops growing.
    b.ctx.RunFrames(70);
    // 90 frames have passed by now, three lifetimes, so making and finishing have long been in
    // balance.
    EXPECT_NEAR(static_cast<double>(b.pen->penFXes.size()), 30.0, 1.0);
    const int made = b.TrailObjects();
    EXPECT_LE(made, 32);

    b.pen->penState = PenState::MidPausing;
    const PenFX* newest = &b.Newest();
    b.ctx.RunFrames(10);
    ASSERT_FALSE(b.pen->penFXes.empty());
    EXPECT_EQ(&b.Newest(), newest) << "no effect while pausing";
    // One step in the frame of its making and ten while pausing: pausing stops new effects, not
    // the ageing of old ones.
    EXPECT_NEAR(b.Newest().age, 11 * Dt, 1e-5f);

    b.pen->penState = PenState::Perpare;
    // A full lifetime, enough for even the newest effect to finish.
    b.ctx.RunFrames(30);
    EXPECT_TRUE(b.pen->penFXes.empty());
    EXPECT_EQ(b.TrailObjects(), made);
    EXPECT_EQ(b.Pooled(), static_cast<std::size_t>(made)) << "every finished effect is given back";
    for (const engine::GameObject* go : b.ctx.scene.Objects()) {
        if (go->GetComponent<PenFX>()) {
            EXPECT_FALSE(go->ActiveSelf());
        }
    }
    EXPECT_EQ(b.logs.Count(engine::LogLevel::Error), 0);
}

class FinishingTogether : public ::testing::TestWithParam<std::vector<bool>> {};

TEST_P(FinishingTogether, AllFinishedAreGivenBackAndTheRestStepped) {
    const std::vector<bool>& finishing = GetParam();
    FxBench b(Kind::RamdomPos, 0.5f);
    std::vector<PenFX*> made;
    for (bool ends : finishing) {
        // Effects are made by hand and put straight into the pen's list, so the test decides which
        // of them end together. The pen is not drawing and adds none of its own.
        PenFX* fx = b.factory.GetPenFX(1);
        ASSERT_NE(fx, nullptr);
        fx->Initialize(glm::vec3(0.0f), PenPaint);
        // Half a frame short of the duration: the next step takes it from about 0.492 to 0.508,
        // past 0.5.
        fx->age = ends ? 0.5f - Dt / 2 : 0.0f;
        b.pen->penFXes.emplace_back(fx);
        made.push_back(fx);
    }
    b.ctx.RunFrames(1);

    std::size_t ended = 0, next = 0;
    for (std::size_t i = 0; i < finishing.size(); ++i) {
        if (finishing[i]) {
            ++ended;
            EXPECT_FALSE(made[i]->gameObject().ActiveSelf()) << "effect " << i << " goes back to the pool";
            continue;
        }
        ASSERT_LT(next, b.pen->penFXes.size());
        EXPECT_EQ(b.pen->penFXes[next++].Get(), made[i]) << "the survivors keep their order";
        EXPECT_FLOAT_EQ(made[i]->age, Dt) << "effect " << i << " is stepped in the same frame";
    }
    EXPECT_EQ(b.pen->penFXes.size(), next);
    EXPECT_EQ(b.Pooled(), ended);
}

// Neighbours that end together are the hard case: taking one out of the list moves the next into
// its place, where a walk over the list could skip it.
INSTANTIATE_TEST_SUITE_P(Patterns, FinishingTogether,
                         ::testing::Values(std::vector<bool>{true, true},
                                           std::vector<bool>{true, true, false},
                                           std::vector<bool>{false, true, true, false},
                                           std::vector<bool>{true, false, true, true}));

struct PlaceCase {
    Kind kind;
    float posRange;
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, EachEffectStartsExactlyPosRangeFromThePen) {
    const PlaceCase c = GetParam();
    FxBench b(c.kind, 0.5f, c.posRange);
    b.pen->penState = PenState::Drawing;
    for (int frame = 0; frame < 60; ++frame) {
        const float a = static_cast<float>(frame) * 0.3f;
        // The pen circles and climbs, moving each frame, so an effect placed around an earlier
        // position would miss the expected distance.
        const glm::vec3 at{2.0f * std::cos(a), 0.1f * static_cast<float>(frame), 2.0f * std::sin(a)};
        b.pen->transform().SetPosition(at);
        b.ctx.RunFrames(1);
        const PenFX& fx = b.Newest();
        const glm::vec3 placed = fx.transform().Position();
        if (c.kind == Kind::RamdomPos) {
            EXPECT_NEAR(glm::distance(placed, at), c.posRange, 1e-5f);
        } else {
            // The cast holds because the bench put this kind at index 1. `OriginPos` is compared
            // in place of the current position, since the effect has already risen by one step.
            const auto& fly = static_cast<const FXStayFly&>(fx);
            EXPECT_NEAR(glm::distance(fly.OriginPos, at), c.posRange, 1e-5f);
            EXPECT_FLOAT_EQ(placed.x, fly.OriginPos.x) << "no horizontal drift";
            EXPECT_FLOAT_EQ(placed.z, fly.OriginPos.z);
            // One step in, the curve gives 1/30, so with a height of 2 the effect is about 0.067
            // above its origin.
            EXPECT_NEAR(placed.y, fly.OriginPos.y + fly.height * fly.speedCurve.Evaluate(Dt / 0.5f), 1e-5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, Placement,
                         ::testing::Values(PlaceCase{Kind::RamdomPos, 0.1f}, PlaceCase{Kind::RamdomPos, 1.0f},
                                           PlaceCase{Kind::StayFly, 0.1f}, PlaceCase{Kind::StayFly, 0.55f}));

TEST(TrailEffects, WithoutRandomColourTakeThePensPaintAlphaIncluded) {
    FxBench b(Kind::RamdomPos, 0.5f, 0.3f, false);
    b.pen->penState = PenState::Drawing;
    for (int frame = 0; frame < 5; ++frame) {
        b.ctx.RunFrames(1);
        EXPECT_EQ(b.ColourOf(b.Newest()), PenPaint);
    }
}

TEST(TrailEffects, RandomColourStaysNearThePensHueAcrossZero) {
    FxBench b(Kind::StayFly, 0.5f, 0.3f, true);
    // Hue 0.05 lies closer to zero than the spread of 0.1 to either side, so part of the hues must
    // wrap round.
    const engine::Color paint = engine::HsvToRgb({0.05f, 0.7f, 0.8f}, 0.5f);
    b.pen->Initialize({PenColor::Red, paint, engine::Color::White()}, 0.2f);
    b.pen->penState = PenState::Drawing;
    int below = 0, above = 0;
    for (int frame = 0; frame < 300; ++frame) {
        b.ctx.RunFrames(1);
        const engine::Color got = b.ColourOf(b.Newest());
        const engine::Hsv hsv = engine::RgbToHsv(got);
        // The range 0.05 - 0.1 to 0.05 + 0.1 becomes two pieces, from 0.95 up to 1 and from 0 to
        // 0.15.
        EXPECT_TRUE(hsv.h >= 0.95f - 1e-3f || hsv.h <= 0.15f + 1e-3f) << "hue " << hsv.h;
        EXPECT_NEAR(hsv.s, 0.7f, 2e-3f);
        EXPECT_NEAR(hsv.v, 0.8f, 2e-3f);
        // A random colour comes out opaque although the paint's alpha is 0.5, unlike the plain
        // paint above.
        EXPECT_EQ(got.a, 1.0f);
        (hsv.h > 0.5f ? below : above) += 1;
    }
    // An even spread would put about 75 of the 300 hues below zero and 225 above; the limits are
    // loose because the hues are random.
    EXPECT_GT(below, 30) << "hues past zero wrap to just under one";
    EXPECT_GT(above, 100);
}

TEST(TrailEffects, AFactoryWithoutASecondTemplateHandsOutNothing) {
    FxBench b(Kind::RamdomPos);
    // Leaves index 0 alone, so the pen's request for index 1 finds nothing: one error per frame,
    // and no empty entry in the pen's list.
    b.factory.FXes.resize(1);
    b.pen->penState = PenState::Drawing;
    b.ctx.RunFrames(3);
    EXPECT_TRUE(b.pen->penFXes.empty());
    EXPECT_EQ(b.logs.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(b.logs.Contains("FX at 1 not found: Replace return null"));
}

}  // namespace
