/*
 * Tests how PenFactory builds, recycles and recolours pens. The fixture loads the shipped template
 * into one scene, fills a two-colour table and points the factory at both; Get then has to deliver
 * a ready pen in the main scene, and Recycle has to make it available to the next Get. The last
 * test bypasses the factory and calls Initialize on hand-built pens, to vary the renderer count.
 * Failed lookups are checked through the captured log as well as the returned value.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/PenFactory.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "play/loader/PenTemplateLoader.h"

using Quillory::Base::ColorData;
using Quillory::Mono::Pen;

namespace {

const int baseColor = engine::PropertyToID("_BaseColor");

// Reads the renderer's own property block, so a colour set there on one pen is told apart from
// whatever its material holds.
engine::Color BlockColor(const engine::Handle<engine::MeshRenderer>& renderer) {
    return renderer->PropertyBlock().GetColor(baseColor);
}

// The shipped pen template, the colour table's look for two colours, and the factory wired to them.
class PenFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        pens.Pen.emplace_back(
            &LoadPenTemplate(std::string(QUILLORY_SOURCE_DIR) + "/assets/pen.json", ctx.templates));
        // Each entry gives the paint colour first, then the darker body colour. Green is left out,
        // and the missing-colour test depends on that.
        colors.Datas = {ColorData(PenColor::Red, {1, 0, 0, 1}, {0.5f, 0, 0, 1}),
                        ColorData(PenColor::Blue, {0, 0, 1, 1}, {0, 0, 0.5f, 1})};
        factory.colorCollection = &colors;
        factory.penCollection = &pens;
        factory.InitializePosition = {0, 0, -4};
    }

    // Members are destroyed in reverse order, so the factory goes before the collections it points
    // to, and ctx outlives the log capture attached to it.
    engine::Context ctx;
    engine::LogCapture log{ctx.log};
    ColorCollection colors;
    PenCollection pens;
    PenFactory factory;
};

}  // namespace

TEST_F(PenFactoryTest, HandsOutAPenColouredFromTheTable) {
    Pen* pen = static_cast<Pen*>(factory.Get(PenColor::Red, 0.2f));
    ASSERT_NE(pen, nullptr);
    // The template was loaded into ctx.templates, so finding the pen in ctx.scene shows that it is
    // a copy.
    EXPECT_EQ(&pen->gameObject().scene(), &ctx.scene);
    EXPECT_EQ(pen->gameObject().name, "Pen");
    EXPECT_TRUE(pen->gameObject().ActiveInHierarchy());
    EXPECT_EQ(pen->transform().Position(), glm::vec3(0, 0, -4));

    EXPECT_EQ(pen->penState, PenState::Perpare);
    EXPECT_EQ(pen->data.penColor, PenColor::Red);
    ASSERT_EQ(pen->meshRenderers.size(), 2u);
    EXPECT_EQ(BlockColor(pen->meshRenderers[0]), engine::Color(1, 0, 0, 1));     // tip: the paint
    EXPECT_EQ(BlockColor(pen->meshRenderers[1]), engine::Color(0.5f, 0, 0, 1));  // body
    ASSERT_TRUE(pen->p3DPaintSphere);
    EXPECT_EQ(pen->p3DPaintSphere->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(pen->p3DPaintSphere->radius, 0.2f);
    ASSERT_TRUE(pen->p3DHitNearby);
    EXPECT_FALSE(pen->p3DHitNearby->Enabled());

    // Everything the copy refers to is its own, not the template's.
    EXPECT_TRUE(pen->p3DPaintSphere->transform().IsChildOf(pen->transform()));
    EXPECT_TRUE(pen->p3DHitNearby->transform().IsChildOf(pen->transform()));
    // Compares addresses: the reference between the two components must lead to this pen's sphere,
    // since one still aimed at the template would paint with the wrong object.
    EXPECT_EQ(pen->p3DHitNearby->brush.Get(), pen->p3DPaintSphere.Get());
    EXPECT_TRUE(pen->center->IsChildOf(pen->transform()));
    for (const auto& r : pen->meshRenderers) EXPECT_TRUE(r->transform().IsChildOf(*pen->center));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A pen given back and taken again is the same object, reset and re-coloured for its new path.
TEST_F(PenFactoryTest, RecycledPenIsReusedAndRecoloured) {
    Pen* red = static_cast<Pen*>(factory.Get(PenColor::Red, 0.2f));
    ASSERT_NE(red, nullptr);
    // Puts the pen in a used state, so the later checks for Perpare and a disabled p3DHitNearby
    // can only pass if reuse resets both.
    red->penState = PenState::End;
    red->p3DHitNearby->SetEnabled(true);
    factory.Recycle(red);
    EXPECT_FALSE(red->gameObject().ActiveSelf());

    // Colour and radius both differ from the first call, so a value left over from red, such as
    // 0.2, would show.
    Pen* blue = static_cast<Pen*>(factory.Get(PenColor::Blue, 0.35f));
    EXPECT_EQ(blue, red);
    EXPECT_TRUE(blue->gameObject().ActiveInHierarchy());
    EXPECT_EQ(blue->penState, PenState::Perpare);
    EXPECT_EQ(blue->data.penColor, PenColor::Blue);
    EXPECT_EQ(BlockColor(blue->meshRenderers[0]), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(BlockColor(blue->meshRenderers[1]), engine::Color(0, 0, 0.5f, 1));
    EXPECT_EQ(blue->p3DPaintSphere->color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(blue->p3DPaintSphere->radius, 0.35f);
    EXPECT_FALSE(blue->p3DHitNearby->Enabled());

    // While the first is out, a second Get makes another pen.
    Pen* other = static_cast<Pen*>(factory.Get(PenColor::Red, 0.2f));
    EXPECT_NE(other, blue);
}

TEST_F(PenFactoryTest, MissingColourOrTemplateIsReported) {
    Pen* pen = static_cast<Pen*>(factory.Get(PenColor::Green, 0.2f));
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->data.penColor, PenColor::Transparent);
    EXPECT_TRUE(
        log.Contains("No color found <color=#FFEB04>Green</color>: Replace return default(Transparent)"));

    // The green pen was never recycled, so the factory has no spare to hand out and must turn to
    // the empty collection.
    PenCollection empty;
    factory.penCollection = &empty;
    EXPECT_EQ(factory.Get(PenColor::Red, 0.2f), nullptr);
    EXPECT_TRUE(log.Contains("No pen found at <color=#FFEB04>0</color>: Replace return default(null)"));
}

// Only a pen with exactly two renderers gets a body colour; otherwise just the first renderer is coloured.
TEST_F(PenFactoryTest, OnlyTwoRenderersGetTheBodyColour) {
    // One and three sit on either side of the two-renderer case.
    for (int count : {1, 3}) {
        engine::GameObject& object = ctx.scene.CreateObject("Pen " + std::to_string(count));
        auto& pen = object.AddComponent<Pen>();
        for (int i = 0; i < count; ++i)
            pen.meshRenderers.emplace_back(
                &ctx.scene.CreateObject("Mesh", &object.transform()).AddComponent<engine::MeshRenderer>());
        pen.Initialize(ColorData(PenColor::Red, {1, 0, 0, 1}, {0.5f, 0, 0, 1}), 0.3f);
        EXPECT_EQ(BlockColor(pen.meshRenderers[0]), engine::Color(1, 0, 0, 1)) << count;
        // With a count of 1 this loop does not run; with 3 it checks renderers 1 and 2. Has shows
        // that no colour was written at all, which comparing colours could not.
        for (int i = 1; i < count; ++i)
            EXPECT_FALSE(pen.meshRenderers[static_cast<std::size_t>(i)]->PropertyBlock().Has(baseColor))
                << count;
        EXPECT_EQ(pen.penState, PenState::Perpare);
    }
}
