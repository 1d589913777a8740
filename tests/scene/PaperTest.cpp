/*
 * Follows a paper sheet from its template through painting, reading back, tearing off the film and
 * clearing. Initialize puts a paintable copy of the grey picture on the lower layer, pens change
 * that copy as frames run, and DrawSprite reads it back. Tearing lowers two limits of the film's
 * bend deformer until both are past the end, which hides the film and sends the sell button
 * message that the fixture counts. Some tests advance time with real frames, while others set the
 * delta time by hand and call the tearing step directly.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/deform/BendDeformer.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "support/scene/SheetKit.h"

using namespace engine;
using Quillory::Mono::Paper;

namespace {

// The sizes are compared first and && stops at a difference, so memcmp only runs on textures of
// equal dimensions.
bool SamePixels(const Texture& a, const Texture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Data(), b.Data(), a.SizeBytes()) == 0;
}

// The test framework builds a new fixture for each test, so the counter and the scene objects
// start afresh.
class PaperTest : public ::testing::Test, protected quillory_test::SheetKit {
protected:
    PaperTest() {
        // The base class is constructed before this body runs, so ctx can already take the
        // listener.
        QUARN::Message::Listen<GameMessage::SellUIBtn>(ctx, [this] { ++sellButtons; });
    }

    // Goes through the material the renderer has at the moment, so the result follows when the
    // sheet swaps materials.
    [[nodiscard]] static TexturePtr Shown(const Paper& paper) {
        return paper.drawPaper->meshRenderer->SharedMaterial()->GetTexture("_MainTex");
    }
    // The deformer holds the top and bottom limits that tearing moves.
    [[nodiscard]] static BendDeformer& Film(const Paper& paper) { return *paper.transparentPaper->deform; }

    int sellButtons = 0;
};

TEST_F(PaperTest, TemplateHasAPaintLayerUnderAFilmAndTwoEffects) {
    const Paper& t = *templatePaper;
    ASSERT_TRUE(t.drawPaper && t.transparentPaper);
    EXPECT_EQ(t.p3dMaterial->kind, ShaderKind::Unlit);
    EXPECT_EQ(t.unlitMaterial->kind, ShaderKind::Unlit);
    // Both have the same shader kind but must be separate objects, or a change to one would show
    // on the other.
    EXPECT_NE(t.p3dMaterial, t.unlitMaterial);
    const auto& filmObject = t.transparentPaper->gameObject();
    EXPECT_EQ(filmObject.GetComponent<MeshRenderer>()->SharedMaterial()->kind, ShaderKind::UnlitTransparent);
    EXPECT_GT(filmObject.transform().LocalPosition().y, 0.0f) << "the film lies over the paint layer";

    const Bounds paint = t.drawPaper->GetComponent<MeshFilter>()->mesh->GetBounds();
    // The layer is flat in y and 6 units wide in x and z; the pixel positions in these tests are
    // derived from that.
    EXPECT_EQ(paint.Size(), glm::vec3(6, 0, 6));
    // A bend moves vertices, so the film needs a dense mesh: 25 by 25 gives 625 of them.
    EXPECT_EQ(filmObject.GetComponent<MeshFilter>()->mesh->vertices.size(), 25u * 25u);
    EXPECT_FLOAT_EQ(t.transparentPaper->range, 7.0f);
    EXPECT_FLOAT_EQ(t.transparentPaper->speed, 8.0f);
    // Both limits rest at the range, 7, which is where tearing starts.
    EXPECT_FLOAT_EQ(Film(t).Top(), 7.0f);
    EXPECT_FLOAT_EQ(Film(t).Bottom(), 7.0f);
    ASSERT_EQ(t.paperFX.size(), 2u);
    for (const auto& fx : t.paperFX) EXPECT_GT(fx->burst, 0);
}

TEST_F(PaperTest, InitializeShowsTheGreyPictureOnAPaintableCopyAndTheFilmOverIt) {
    Paper& paper = NewSheet();
    // Starts from another state, so that the check below proves Initialize sets Drawing and does
    // not just find it there.
    paper.paperState = PaperState::EndTearing;
    paper.Initialize(grey, film);
    EXPECT_EQ(paper.paperState, PaperState::Drawing);

    // The three painting components, in their order, after the layer's own.
    const auto& components = paper.drawPaper->gameObject().Components();
    // Without three components the index size() - 3 would wrap around, so the test has to stop
    // here.
    ASSERT_GE(components.size(), 3u);
    EXPECT_NE(dynamic_cast<PaintableMesh*>(components[components.size() - 3].get()), nullptr);
    EXPECT_NE(dynamic_cast<PaintableTexture*>(components[components.size() - 2].get()), nullptr);
    EXPECT_NE(dynamic_cast<MaterialCloner*>(components.back().get()), nullptr);

    const TexturePtr shown = Shown(paper);
    // The renderer must show the very texture that the pens paint into, otherwise strokes would
    // stay invisible.
    EXPECT_EQ(shown, paper.drawPaper->GetComponent<PaintableTexture>()->Current());
    EXPECT_NE(shown, grey);
    EXPECT_TRUE(SamePixels(*shown, *grey));
    EXPECT_FALSE(paper.p3dMaterial->Has(PropertyToID("_MainTex"))) << "the authored material is left alone";

    const MeshRenderer& filmRenderer = *paper.transparentPaper->meshRenderer;
    // The film takes its picture under _BaseMap, while the paint layer uses _MainTex.
    EXPECT_EQ(filmRenderer.SharedMaterial()->GetTexture("_BaseMap"), film);
    // The sheet has its own film material, so its picture does not reach the template or other
    // sheets.
    EXPECT_NE(filmRenderer.SharedMaterial(),
              templatePaper->transparentPaper->gameObject().GetComponent<MeshRenderer>()->SharedMaterial());
}

TEST_F(PaperTest, ReadBackIsANewCenteredSpriteOfWhatWasPainted) {
    Paper& paper = NewSheet();
    // Moving the sheet off the origin makes the test depend on the conversion from sheet to world
    // coordinates.
    paper.transform().SetPosition({2, 0, -1});
    paper.Initialize(grey, film);
    GameObject& pen = Pen(Color(0.9f, 0.2f, 0.1f, 1), 0.15f);
    // The 21 positions run from x = -2 to x = 2 in steps of 0.2, at z = 0.5 on the sheet.
    for (int f = 0; f <= 20; ++f) {
        pen.transform().SetPosition(paper.transform().TransformPoint({-2.0f + 0.2f * f, 0, 0.5f}));
        ctx.Tick(1.0f / 30);
    }

    const SpritePtr first = paper.DrawSprite();
    const SpritePtr second = paper.DrawSprite();
    ASSERT_TRUE(first && second);
    // Reading twice must give two sprites with two textures, so changing one result cannot affect
    // the other.
    EXPECT_NE(first, second);
    EXPECT_NE(first->texture, second->texture);
    EXPECT_NE(first->texture, Shown(paper)) << "a copy the caller owns";
    EXPECT_EQ(first->texture->Width(), 300);
    EXPECT_EQ(first->texture->Height(), 300);
    EXPECT_EQ(first->rect, glm::vec4(0, 0, 300, 300));
    EXPECT_EQ(first->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(first->pixelsPerUnit, 100.0f);
    EXPECT_TRUE(SamePixels(*first->texture, *Shown(paper)));
    EXPECT_FALSE(SamePixels(*first->texture, *grey)) << "the stroke is in it";
    // The stroke passes x = 0, z = 0.5. On a sheet from -3 to 3 with 300 pixels that is (0 + 3) /
    // 6 * 300 = 150 and (0.5 + 3) / 6 * 300 = 175.
    EXPECT_NE(first->texture->GetPixel(150, 175), quillory_test::SheetKit::kGrey);
}

TEST_F(PaperTest, AfterTheColourfulPictureIsShownTheReadBackReturnsIt) {
    Paper& paper = NewSheet();
    paper.Initialize(grey, film);
    GameObject& pen = Pen(Color(0, 0, 1, 1), 0.2f);
    pen.transform().SetPosition({0, 0, 0});
    ctx.RunFrames(2);

    paper.SetDrawSprite(Sprite::Whole(colorful));
    EXPECT_EQ(paper.drawPaper->meshRenderer->SharedMaterial()->kind, ShaderKind::Unlit);
    // The picture is shown directly, without a copy, unlike the grey one after Initialize.
    EXPECT_EQ(Shown(paper), colorful);
    EXPECT_FALSE(paper.unlitMaterial->Has(PropertyToID("_MainTex")));
    const SpritePtr read = paper.DrawSprite();
    // Reading back still copies, so the caller never gets the shared picture itself.
    EXPECT_NE(read->texture, colorful);
    EXPECT_TRUE(SamePixels(*read->texture, *colorful));
}

TEST_F(PaperTest, TearingSweepsTheLimitsAndEndsOnTheFirstFrameBothArePast) {
    Camera& camera = ctx.scene.CreateObject("camera").AddComponent<Camera>();
    camera.gameObject().tag = "MainCamera";
    // The start values differ from the field of view of 60 and the rotation expected at the end,
    // so the camera has to move to pass.
    camera.fieldOfView = 30;
    camera.transform().SetEulerAngles({20, 40, 0});

    Paper& paper = NewSheet();
    paper.Initialize(grey, film);
    paper.transparentPaper->ResetPaper();
    // The state is set by hand because this test skips the moves that normally lead up to tearing.
    paper.paperState = PaperState::EndMoving;
    BendDeformer& limits = Film(paper);
    const float step = 8.0f / 60;

    int frames = 0;
    float lastTop = limits.Top(), lastBottom = limits.Bottom();
    // The bottom first falls 7 units from 7 to 0, then the top falls 14 from 7 to -7, which takes
    // about 158 frames. The cap of 1000 ends the loop if the state never changes.
    while (paper.paperState == PaperState::EndMoving && frames < 1000) {
        ctx.Tick(1.0f / 60);  // the press is read in the frame step; tear after it
        paper.TearPaper();
        ++frames;
        // Last value minus new value, so a downward move is positive.
        const float movedTop = lastTop - limits.Top(), movedBottom = lastBottom - limits.Bottom();
        // Whether the bottom moves is decided by its value before the step, while the top follows
        // the bottom's value after the step.
        if (lastBottom >= -7) {
            EXPECT_NEAR(movedBottom, step, 1e-4f);
            EXPECT_NEAR(movedTop, limits.Bottom() < 0 ? step : 0.0f, 1e-4f) << "frame " << frames;
        } else {
            EXPECT_EQ(movedBottom, 0.0f) << "past the end the bottom stays";
            EXPECT_NEAR(movedTop, step, 1e-4f);
        }
        // Both comparisons are strict, so a limit at exactly -7 is not past the end.
        const bool done = limits.Bottom() < -7 && limits.Top() < -7;
        EXPECT_EQ(paper.paperState == PaperState::EndTearing, done) << "frame " << frames;
        EXPECT_EQ(paper.transparentPaper->gameObject().ActiveSelf(), !done);
        EXPECT_EQ(sellButtons, done ? 1 : 0);
        lastTop = limits.Top();
        lastBottom = limits.Bottom();
    }
    // 21 units of travel at 8 units a second.
    EXPECT_NEAR(frames / 60.0f, 21.0f / 8, 0.05f);
    EXPECT_EQ(sellButtons, 1);

    // The camera is read only after more frames, since its turn and zoom go on once the film is
    // gone.
    ctx.RunFrames(61);
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
    const glm::quat target = EulerToQuat({60, 0, 0});
    EXPECT_NEAR(std::abs(glm::dot(camera.transform().Rotation(), target)), 1.0f, 1e-4f);
}

TEST_F(PaperTest, TearStepFollowsTheLimitsRule) {
    // Start limits and time step, followed by the limits and result expected from one Tear call. A
    // step is 8 * dt: from 7 and 3 with dt 0.5 the bottom goes to 3 - 4 = -1, which is below 0, so
    // the top goes to 7 - 4 = 3.
    struct Case {
        float top, bottom, dt;
        float expectTop, expectBottom;
        bool torn;
    };
    // Range 7, speed 8.
    const Case cases[] = {
        {7, 7, 0.5f, 7, 3, false},                 // the bottom moves alone while it stays at or above 0
        {7, 3, 0.5f, 3, -1, false},                // once it drops below 0 the top moves too
        {7, 7, 1.0f, -1, -1, false},               // a long step: both at once
        {-1, -1, 1.0f, -9, -9, true},              // and the end test runs after the move, on the same call
        {-7.0f, -7.0f, 0.1f, -7.8f, -7.8f, true},  // -7 itself still counts as not past
        {0, -8, 0.5f, -4, -8, false},              // bottom past the end: only the top follows
        {-7.45f, -7.5f, 0.1f, -6.65f, -7.5f, false},  // top within one time step of the bottom: it backs up
    };
    Paper& paper = NewSheet();
    paper.Initialize(grey, film);
    BendDeformer& limits = Film(paper);
    for (const Case& c : cases) {
        // All cases share one sheet. A torn case leaves the film inactive and the counter at 1, so
        // both are reset before the next.
        paper.transparentPaper->gameObject().SetActive(true);
        sellButtons = 0;
        limits.SetTop(c.top);
        limits.SetBottom(c.bottom);
        // Tear is called without a frame step, so the time it reads has to be set directly.
        ctx.time.deltaTime = c.dt;
        EXPECT_EQ(paper.transparentPaper->Tear(), c.torn) << c.top << " " << c.bottom;
        EXPECT_NEAR(limits.Top(), c.expectTop, 1e-4f) << c.top << " " << c.bottom;
        EXPECT_NEAR(limits.Bottom(), c.expectBottom, 1e-4f) << c.top << " " << c.bottom;
        EXPECT_EQ(sellButtons, c.torn ? 1 : 0);
        EXPECT_EQ(paper.transparentPaper->gameObject().ActiveSelf(), !c.torn);
    }
}

TEST_F(PaperTest, TearPaperBeforeTheEndChangesOnlyTheLimits) {
    Paper& paper = NewSheet();
    paper.Initialize(grey, film);
    paper.paperState = PaperState::EndMoving;
    ctx.time.deltaTime = 0.1f;
    paper.TearPaper();
    EXPECT_EQ(paper.paperState, PaperState::EndMoving);
    EXPECT_TRUE(paper.transparentPaper->gameObject().ActiveSelf());
    EXPECT_EQ(sellButtons, 0);
    // One step is 8 * 0.1 = 0.8 units. The bottom ends at 6.2, still above 0, so the top has not
    // started.
    EXPECT_NEAR(Film(paper).Bottom(), 7 - 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(Film(paper).Top(), 7);
}

TEST_F(PaperTest, ClearPaperPutsTheFilmBackAndEndsPainting) {
    Paper& paper = NewSheet();
    paper.Initialize(grey, film);
    paper.paperState = PaperState::EndMoving;
    // A step of 2 seconds is 16 units: both limits go from 7 to -9, so a single call ends the
    // tearing.
    ctx.time.deltaTime = 2.0f;
    while (paper.paperState == PaperState::EndMoving) paper.TearPaper();
    ASSERT_FALSE(paper.transparentPaper->gameObject().ActiveSelf());

    // The pointer is taken before clearing and keeps the texture alive after its component has
    // gone.
    const TexturePtr painted = Shown(paper);
    paper.ClearPaper();
    EXPECT_TRUE(paper.transparentPaper->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Film(paper).Top(), 7);
    EXPECT_FLOAT_EQ(Film(paper).Bottom(), 7);
    for (const auto& v : Film(paper).BentMesh()->vertices) ASSERT_FLOAT_EQ(v.y, 0.0f) << "flat again";
    // The components are looked for after a frame, so that their removal has taken effect.
    ctx.RunFrames(1);
    const GameObject& layer = paper.drawPaper->gameObject();
    EXPECT_EQ(layer.GetComponent<PaintableMesh>(), nullptr);
    EXPECT_EQ(layer.GetComponent<PaintableTexture>(), nullptr);
    EXPECT_EQ(layer.GetComponent<MaterialCloner>(), nullptr);

    GameObject& pen = Pen(Color(1, 0, 0, 1), 0.3f);
    pen.transform().SetPosition(paper.transform().Position());
    ctx.RunFrames(2);
    // Nothing was drawn before the sheet was cleared either, so any difference from grey would
    // come from this pen.
    EXPECT_TRUE(SamePixels(*painted, *grey)) << "nothing paints the sheet any more";
}

TEST_F(PaperTest, EverySheetGetsTheFirstInitialisedSheetsScale) {
    // The scale belongs to the class and not to one sheet. It must read zero here, before the
    // first Initialize records a value.
    EXPECT_EQ(Paper::OriginScale(), glm::vec3(0.0f));
    Paper& first = NewSheet();
    first.transform().SetLocalScale({1.5f, 1, 1.5f});
    first.Initialize(grey, film);
    EXPECT_EQ(Paper::OriginScale(), glm::vec3(1.5f, 1, 1.5f));

    first.transform().SetLocalScale({6, 6, 6});  // carried onto an item
    first.ClearPaper();
    // The frame lets the old painting components go before Initialize adds new ones.
    ctx.RunFrames(1);
    first.Initialize(grey, film);
    EXPECT_EQ(first.transform().LocalScale(), glm::vec3(1.5f, 1, 1.5f));

    Paper& second = NewSheet();
    // This sheet was never scaled by the test, so 1.5 can only come from the value recorded by the
    // first one.
    second.Initialize(grey, film);
    EXPECT_EQ(second.transform().LocalScale(), glm::vec3(1.5f, 1, 1.5f));
}

TEST_F(PaperTest, PlayFXPlaysAndStopsEveryEffect) {
    Paper& paper = NewSheet();
    paper.PlayFX(true);
    for (const auto& fx : paper.paperFX) EXPECT_TRUE(fx->IsPlaying());
    // The particles are counted after a frame, since an effect has to be updated before it emits.
    ctx.RunFrames(1);
    for (const auto& fx : paper.paperFX) EXPECT_GT(fx->Particles().size(), 0u);
    paper.PlayFX(false);
    // Only the playing state is checked; particles already emitted may still be there.
    for (const auto& fx : paper.paperFX) EXPECT_FALSE(fx->IsPlaying());
}

}  // namespace
