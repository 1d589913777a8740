/*
 * Drives pens over flat sheets in a scene that is advanced frame by frame, then reads the sheets'
 * texels back to see what was painted. A pen has no paint call of its own: a test places it, runs
 * a frame, and whatever its emitter and brush did in that frame is judged from the texture. Since
 * a pen in contact sweeps from its last frame's position to the new one, the order of placing,
 * lifting and running frames decides what each test means. The fixture builds one grey sheet and
 * one red pen; the line work test builds its own scene because it needs another picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Context.h"
#include "engine/paint/HitEmitter.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"
#include "support/SteppedContext.h"

using namespace engine;

namespace {

constexpr Color32 kGrey{128, 128, 128, 255};
// The brush's Color(1, 0, 0, 1) as stored bytes. Tests compare with it exactly, so they read
// texels well inside a stroke, where no grey is mixed in.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr int kTexels = 240;  // over a 6-unit sheet: 40 texels per world unit

// Bounding box of the texels that are no longer grey.
IntRect PaintedBox(const Texture& t) {
    // Starts empty and grows one texel at a time, so a sheet that is still wholly grey gives an
    // empty box, which the tests read as "nothing was painted".
    IntRect box;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            if (t.GetPixel(x, y) != kGrey) box = box.Union({x, y, 1, 1});
    return box;
}

// A 6x6 sheet showing a grey picture, made paintable the way the paint layer does it, and one red pen.
class PaintingTest : public ::testing::Test {
protected:
    // The renderer gets its mesh and material before the paint components go on, because the first
    // test expects the copied texture to be there before any frame has run. The pen ends one unit
    // up, out of its 0.1 reach, so the first frame paints only where a test has put it.
    PaintingTest() {
        grey = std::make_shared<Texture>(kTexels, kTexels, kGrey);
        material = std::make_shared<Material>("paint", ShaderKind::Unlit);
        material->SetTexture("_MainTex", grey);

        sheet = &ctx.scene.CreateObject("sheet");
        sheet->AddComponent<MeshFilter>().mesh = Mesh::Plane(6, 6);
        renderer = &sheet->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        sheet->AddComponent<PaintableMesh>();
        sheet->AddComponent<PaintableTexture>();
        sheet->AddComponent<MaterialCloner>();

        pen = &ctx.scene.CreateObject("pen");
        brush = &pen->AddComponent<PaintSphere>();
        brush->color = Color(1, 0, 0, 1);
        brush->radius = 0.1f;
        pen->AddComponent<HitEmitter>();
        Lift();
    }

    // Looked up afresh on each call and dereferenced unchecked, so it must not be used once the
    // PaintableTexture has been destroyed.
    [[nodiscard]] Texture& Painted() const { return *sheet->GetComponent<PaintableTexture>()->Current(); }
    void PenAt(glm::vec3 p) { pen->transform().SetPosition(p); }
    // One unit above the sheet's centre, which is out of reach only while the brush radius stays
    // below 1.
    void Lift() { PenAt({0, 1, 0}); }
    // The texel under a point of the unmoved sheet.
    static glm::ivec2 TexelAt(float x, float z) {
        // Maps -3..3 on each axis to 0..240, with z giving the row: (1.5, -1.5) becomes texel
        // (180, 60). Nothing is clamped, so a point at +3 gives 240, one past the last texel.
        return {static_cast<int>((x + 3) / 6 * kTexels), static_cast<int>((z + 3) / 6 * kTexels)};
    }
    [[nodiscard]] Color32 PaintAt(float x, float z) const {
        const glm::ivec2 t = TexelAt(x, z);
        return Painted().GetPixel(t.x, t.y);
    }

    // The raw pointers below refer to objects in this context's scene and own nothing.
    quillory_test::SteppedContext ctx;
    TexturePtr grey;
    MaterialPtr material;
    GameObject* sheet = nullptr;
    MeshRenderer* renderer = nullptr;
    GameObject* pen = nullptr;
    PaintSphere* brush = nullptr;
};

TEST_F(PaintingTest, PaintsACopyShownByTheRenderersOwnMaterial) {
    const TexturePtr shown = renderer->SharedMaterial()->GetTexture("_MainTex");
    ASSERT_EQ(shown, sheet->GetComponent<PaintableTexture>()->Current());
    EXPECT_NE(shown, grey);
    EXPECT_NE(renderer->SharedMaterial(), material);
    EXPECT_EQ(shown->Width(), kTexels);
    EXPECT_EQ(shown->Height(), kTexels);
    EXPECT_EQ(shown->GetPixel(10, 10), kGrey);

    PenAt({0, 0, 0});
    ctx.RunFrames(1);
    EXPECT_EQ(PaintAt(0, 0), kRed);
    EXPECT_EQ(grey->GetPixel(kTexels / 2, kTexels / 2), kGrey) << "the picture asset is never painted";
    EXPECT_EQ(material->GetTexture("_MainTex"), grey) << "the shared material is left alone";
}

TEST_F(PaintingTest, SweptStrokeHasNoGapsAtTenFramesPerSecond) {
    // 3 units a second at 10 fps: 12 texels between frames for a brush 4 texels wide.
    const glm::vec3 from{-2.5f, 0, -2}, to{2.5f, 0, 2};
    const float length = glm::length(to - from);
    // The line is about 6.4 units long, so this gives 22 steps of 0.3. The last would overshoot to
    // 6.6, which is why the mix factor below is capped at 1.
    const int frames = static_cast<int>(std::ceil(length / 0.3f));
    for (int f = 0; f <= frames; ++f) {
        PenAt(glm::mix(from, to, std::min(1.0f, f * 0.3f / length)));
        ctx.Tick(0.1f);
    }
    // A step of 0.002 is about half a texel along the line, so a gap one texel long cannot slip
    // between two samples.
    for (float t = 0; t <= 1.0f; t += 0.002f) {
        const glm::vec3 p = glm::mix(from, to, t);
        ASSERT_EQ(PaintAt(p.x, p.z), kRed) << "gap at t = " << t;
    }
    // Nothing beyond the brush's reach of the line.
    const IntRect box = PaintedBox(Painted());
    const glm::ivec2 a = TexelAt(from.x, from.z), b = TexelAt(to.x, to.z);
    // The reach is 4 texels (0.1 units at 40 a unit); the other 2 allow for the soft edge and for
    // TexelAt rounding down. The start has the smaller x and z, so it bounds the box from below
    // and the end from above.
    EXPECT_GE(box.x, a.x - 6);
    EXPECT_LE(box.x + box.w, b.x + 6);
    EXPECT_GE(box.y, a.y - 6);
    EXPECT_LE(box.y + box.h, b.y + 6);
}

TEST_F(PaintingTest, BrushOutOfReachPaintsNothingAndComesBackWithADisc) {
    struct Case {
        float height, radius;
        bool paints;
    };
    for (const Case c : {Case{1.0f, 0.5f, false}, Case{1.0f, 0.99f, false}, Case{0.3f, 0.5f, true},
                         Case{-0.3f, 0.5f, true}, Case{0.0f, 0.1f, true}}) {
        Painted().Fill(kGrey);
        brush->radius = c.radius;
        PenAt({1, c.height, 1});
        ctx.RunFrames(1);
        EXPECT_EQ(PaintedBox(Painted()).Empty(), !c.paints)
            << "height " << c.height << " radius " << c.radius;
        // A frame out of reach ends the stroke, so the next case starts with a fresh contact.
        Lift();
        ctx.RunFrames(1);
    }

    // Down at A, lifted across to B, down again: no streak from A to B.
    Painted().Fill(kGrey);
    brush->radius = 0.1f;
    PenAt({-2, 0, 0});
    ctx.RunFrames(1);
    PenAt({2, 1, 0});
    // This frame in the air is what breaks the stroke. Without it the pen would sweep from -2 to 2
    // and paint the middle, which must stay grey.
    ctx.RunFrames(1);
    PenAt({2, 0, 0});
    ctx.RunFrames(1);
    EXPECT_EQ(PaintAt(-2, 0), kRed);
    EXPECT_EQ(PaintAt(2, 0), kRed);
    EXPECT_EQ(PaintAt(0, 0), kGrey);
}

TEST_F(PaintingTest, DisabledEmitterDoesNotPaint) {
    pen->GetComponent<HitEmitter>()->SetEnabled(false);
    PenAt({0, 0, 0});
    ctx.RunFrames(3);
    EXPECT_TRUE(PaintedBox(Painted()).Empty());
    pen->GetComponent<HitEmitter>()->SetEnabled(true);
    ctx.RunFrames(1);
    EXPECT_EQ(PaintAt(0, 0), kRed);
}

// A pen that crossed corners between two frames paints its route through them, not the straight line.
TEST_F(PaintingTest, BrushPaintsThroughThePointsItPassedSinceLastFrame) {
    auto* emitter = pen->GetComponent<HitEmitter>();
    PenAt({-2, 0, -2});
    ctx.RunFrames(1);
    // Passed points are visited in the order given, before the pen's present position: up the left
    // side, across the top, then down the right, all in one frame.
    emitter->PassThrough({-2, 0, 2});
    emitter->PassThrough({2, 0, 2});
    PenAt({2, 0, -2});
    ctx.RunFrames(1);
    for (float t = 0; t <= 1.0f; t += 0.01f) {
        ASSERT_EQ(PaintAt(-2, glm::mix(-2.0f, 2.0f, t)), kRed) << "left side at " << t;
        ASSERT_EQ(PaintAt(glm::mix(-2.0f, 2.0f, t), 2), kRed) << "top at " << t;
        ASSERT_EQ(PaintAt(2, glm::mix(2.0f, -2.0f, t)), kRed) << "right side at " << t;
    }
    EXPECT_EQ(PaintAt(0, -2), kGrey) << "no short cut from the start to the end";
    EXPECT_EQ(emitter->PassedCount(), 0u) << "the route is used up";

    // A passed point out of reach breaks the route: no streak into or out of it.
    Painted().Fill(kGrey);
    // The pen arrives in contact from (2, -2), so this frame paints a diagonal. It runs through z
    // = -0.5 at x = -1 and z = -1.5 at x = 1, clear of the points checked below.
    PenAt({-2, 0, 0});
    ctx.RunFrames(1);
    emitter->PassThrough({0, 2, 0});
    PenAt({2, 0, 0});
    ctx.RunFrames(1);
    EXPECT_EQ(PaintAt(2, 0), kRed);
    EXPECT_EQ(PaintAt(-1, 0), kGrey);
    EXPECT_EQ(PaintAt(1, 0), kGrey);

    // A disabled brush does not save its route up for when it is enabled again.
    Painted().Fill(kGrey);
    emitter->SetEnabled(false);
    // The pen itself rests at (2, 0) throughout, so only this queued point could bring paint to
    // (0, -2).
    emitter->PassThrough({0, 0, -2});
    ctx.RunFrames(1);
    emitter->SetEnabled(true);
    ctx.RunFrames(1);
    EXPECT_EQ(PaintAt(0, -2), kGrey);
}

// A picture of line work on paper keeps its lines over the paint, anti-aliased edges in proportion, however
// often the same spot is painted over; paper takes the paint as before.
TEST(PaintingLines, LineWorkStaysOnTopOfThePaint) {
    constexpr Color32 kPaper{255, 255, 255, 255}, kLine{138, 138, 150, 255};
    quillory_test::SteppedContext ctx;
    auto picture = std::make_shared<Texture>(kTexels, kTexels, kPaper);
    for (int y = 0; y < kTexels; ++y) {
        picture->SetPixel(120, y, kLine);
        // Half line, half paper: an anti-aliased edge.
        picture->SetPixel(121, y, {197, 197, 203, 255});
    }
    auto material = std::make_shared<Material>("paint", ShaderKind::Unlit);
    material->SetTexture("_MainTex", picture);
    GameObject& sheet = ctx.scene.CreateObject("sheet");
    sheet.AddComponent<MeshFilter>().mesh = Mesh::Plane(6, 6);
    sheet.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    sheet.AddComponent<PaintableMesh>();
    auto& paintable = sheet.AddComponent<PaintableTexture>();
    sheet.AddComponent<MaterialCloner>();
    GameObject& pen = ctx.scene.CreateObject("pen");
    auto& brush = pen.AddComponent<PaintSphere>();
    brush.color = Color(1, 0, 0, 1);
    // A reach of 20 texels around column 120, so columns 110 to 121 lie well inside, while row 5
    // is far outside.
    brush.radius = 0.5f;
    pen.AddComponent<HitEmitter>();

    // Held across all passes, so the test relies on the component painting into one texture in
    // place.
    const Texture& shown = *paintable.Current();
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass moves the pen 0.4 texels, a new stroke over the same spot, to show that the
        // edge does not fill up with paint.
        pen.transform().SetPosition({0.0f, 0, static_cast<float>(pass) * 0.01f});
        ctx.RunFrames(1);
        const int y = kTexels / 2;
        EXPECT_EQ(shown.GetPixel(110, y), kRed) << "paper takes the paint";
        EXPECT_EQ(shown.GetPixel(120, y), kLine) << "the line shows over the paint, pass " << pass;
        const Color32 edge = shown.GetPixel(121, y);
        // The edge texel was about half line, so the paint replaces only its paper half: red and
        // line in equal parts give about (196, 69, 75).
        EXPECT_NEAR(edge.r, (255 + 138) / 2, 3) << "pass " << pass;
        EXPECT_NEAR(edge.g, 138 / 2, 3) << "pass " << pass;
        EXPECT_NEAR(edge.b, 150 / 2, 3) << "pass " << pass;
        EXPECT_EQ(shown.GetPixel(120, 5), kLine) << "out of the brush's reach";
        EXPECT_EQ(shown.GetPixel(110, 5), kPaper) << "out of the brush's reach";
    }
    EXPECT_EQ(picture->GetPixel(110, kTexels / 2), kPaper) << "the picture asset is never painted";
}

struct Placement {
    const char* name;
    glm::vec3 position, euler, scale;
};

class PaintingPlacementTest : public PaintingTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PaintingPlacementTest, PaintLandsOnTheTexelUnderTheBrush) {
    const Placement& p = GetParam();
    sheet->transform().SetPosition(p.position);
    sheet->transform().SetEulerAngles(p.euler);
    sheet->transform().SetLocalScale(p.scale);
    // A point of the sheet off its centre and off its diagonals, so a flip or a turn would show.
    const glm::vec3 local{1.2f, 0, -0.9f};
    // No frame has run yet, so there is no earlier contact to sweep from. The mark is a single
    // disc, and the centre of its box is the point painted.
    PenAt(sheet->transform().TransformPoint(local));
    ctx.RunFrames(1);

    const IntRect box = PaintedBox(Painted());
    ASSERT_FALSE(box.Empty());
    const glm::vec2 centre(box.x + box.w * 0.5f, box.y + box.h * 0.5f);
    const glm::vec2 expected = glm::vec2((local.x + 3) / 6, (local.z + 3) / 6) * static_cast<float>(kTexels);
    // The local point (1.2, -0.9) belongs at texel (168, 84). Mirrored in x it would land at 72,
    // and with the axes swapped at (84, 168), far outside the tolerance.
    EXPECT_NEAR(centre.x, expected.x, 1.0f);
    EXPECT_NEAR(centre.y, expected.y, 1.0f);
    // The brush covers its world radius: 0.1 units over a sheet of 6 * scale units.
    const float texelRadius = 0.1f / (6 * p.scale.x) * kTexels;
    // At scale 1 the mark is 8 texels wide, at scale 2 only 4, as the same texels then span twice
    // the distance. Only scale.x is used, so placements need a uniform scale.
    EXPECT_NEAR(box.w, 2 * texelRadius, 2.0f);
}

// The name becomes the test's suffix, so gtest needs it unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Placements, PaintingPlacementTest,
    ::testing::Values(Placement{"Unmoved", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                      Placement{"Moved", {10, 2, -5}, {0, 0, 0}, {1, 1, 1}},
                      Placement{"Turned", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
                      Placement{"MovedTiltedTurned", {3, -1, 7}, {30, 135, 10}, {1, 1, 1}},
                      Placement{"ScaledAndTurned", {-4, 0.5f, 2}, {0, 200, 0}, {2, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintingTest, RemovingTheComponentsEndsPaintingAndGivesTheMaterialBack) {
    // Keeps the painted texture alive after its component has gone, so that it can still be
    // checked for stray paint.
    const TexturePtr painted = sheet->GetComponent<PaintableTexture>()->Current();
    ctx.scene.Destroy(*sheet->GetComponent<PaintableTexture>());
    ctx.scene.Destroy(*sheet->GetComponent<MaterialCloner>());
    ctx.scene.Destroy(*sheet->GetComponent<PaintableMesh>());
    ctx.RunFrames(1);
    EXPECT_EQ(renderer->SharedMaterial(), material);

    PenAt({0, 0, 0});
    ctx.RunFrames(2);
    EXPECT_TRUE(PaintedBox(*painted).Empty());
    EXPECT_EQ(grey->GetPixel(kTexels / 2, kTexels / 2), kGrey);
}

TEST_F(PaintingTest, EveryBrushPaintsEverySurfaceInReach) {
    GameObject& second = ctx.scene.CreateObject("second");
    // The gap of 0.05 is half the brush radius, so a pen resting on the first sheet reaches both.
    second.transform().SetPosition({0, 0.05f, 0});  // just above the first sheet
    second.AddComponent<MeshFilter>().mesh = Mesh::Plane(6, 6);
    second.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    second.AddComponent<PaintableMesh>();
    second.AddComponent<PaintableTexture>();
    second.AddComponent<MaterialCloner>();

    GameObject& other = ctx.scene.CreateObject("blue pen");
    auto& blue = other.AddComponent<PaintSphere>();
    blue.color = Color(0, 0, 1, 1);
    blue.radius = 0.1f;
    other.AddComponent<HitEmitter>();
    other.transform().SetPosition({-1, 0, 0});
    PenAt({1, 0, 0});
    ctx.RunFrames(1);

    const Texture& top = *second.GetComponent<PaintableTexture>()->Current();
    // The cast gives both list entries the same pointer type, without which the list's type could
    // not be deduced.
    for (const Texture* t : {const_cast<const Texture*>(&Painted()), &top}) {
        EXPECT_EQ(t->GetPixel(TexelAt(1, 0).x, TexelAt(1, 0).y), kRed);
        EXPECT_EQ(t->GetPixel(TexelAt(-1, 0).x, TexelAt(-1, 0).y), (Color32{0, 0, 255, 255}));
    }
}

}  // namespace
