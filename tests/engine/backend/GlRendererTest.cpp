// The renderer drawing small known scenes into an offscreen window, read back pixel by pixel.
#ifdef QUILLORY_HAS_BACKEND
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/TtfText.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiAtlas.h"
#include "support/CiSkip.h"

namespace {

using engine::Color32;
using engine::GameObject;

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

// A 90x160 view seen by an orthographic camera straight down at the XZ plane: screen right is +X, screen up
// is +Z, the view spans z -1..1 and x -0.5625..0.5625, 80 pixels a unit.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In CI always the offscreen driver: it needs no display.
        setenv("SDL_VIDEODRIVER", "offscreen", quillory_test::InCi() ? 1 : 0);
        std::string error;
        platform = engine::SdlPlatform::Open({windowWidth, 160, false, "test"}, ctx.Prefs(), error);
        if (!platform) QUILLORY_SKIP_UNLESS_CI("no OpenGL 3.3 window here: " << error);
        renderer = engine::GlRenderer::Create(error);
        ASSERT_NE(renderer, nullptr) << error;
        ctx.screen = platform->ViewScreen();
    }
    void TearDown() override {
        renderer.reset();
        platform.reset();
    }

    engine::Camera& TopCamera(Color32 clear, float depth = 0) {
        GameObject& o = ctx.scene.CreateObject("camera");
        o.transform().SetPosition({0, 10, 0});
        o.transform().SetEulerAngles({90, 0, 0});
        auto& camera = o.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 1;
        camera.depth = depth;
        camera.clearColor = engine::FromColor32(clear);
        return camera;
    }
    engine::MeshRenderer& Quad(const std::string& name, glm::vec3 at, glm::vec2 size, engine::Color color,
                               engine::ShaderKind kind = engine::ShaderKind::Unlit) {
        GameObject& o = ctx.scene.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Plane(size.x, size.y);
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.SetSharedMaterial(std::make_shared<engine::Material>(name, kind));
        r.OwnMaterial().SetMainColor(color);
        return r;
    }
    // A canvas of the view's size in place of the one before it (hidden), for one case of a table.
    GameObject& FreshCanvas() {
        if (lastCanvas) lastCanvas->SetActive(false);
        GameObject& canvas = ctx.scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>().referenceResolution = {90, 160};
        lastCanvas = &canvas;
        return canvas;
    }
    // The `index`th bar of a stack across the view, 40 high and 20 above the one before: it covers that
    // one's upper half.
    engine::Image& Bar(GameObject& canvas, std::size_t index) {
        GameObject& bar = ctx.scene.CreateObject("bar", &canvas.transform());
        auto& rect = bar.AddComponent<engine::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.sizeDelta = {0, 40};
        rect.pivot = {0.5f, 0};
        rect.SetAnchoredPosition({0, 20.0f * static_cast<float>(index)});
        return bar.AddComponent<engine::Image>();
    }
    engine::Texture Frame() {
        ctx.Tick(1.0f / 60.0f);
        renderer->Render(ctx, platform->View(), platform->DrawableSize().x, platform->DrawableSize().y);
        return renderer->ReadPixels(platform->View());
    }
    // The view pixel over a world point of the desk plane.
    static Color32 At(const engine::Texture& t, float x, float z) {
        return t.GetPixel(static_cast<int>(45 + x * 80), static_cast<int>(80 + z * 80));
    }

    int windowWidth = 90;
    GameObject* lastCanvas = nullptr;
    engine::Context ctx;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::GlRenderer> renderer;
};

MATCHER_P(Near, colour, "") {
    const auto d = [](int a, int b) { return std::abs(a - b); };
    return d(arg.r, colour.r) <= 2 && d(arg.g, colour.g) <= 2 && d(arg.b, colour.b) <= 2;
}

TEST_F(GlRendererTest, UploadsOnlyDirtyRectanglesAndPutsThemInTheRightPlace) {
    TopCamera(Blue);
    auto texture = std::make_shared<engine::Texture>(8, 8, Red);
    Quad("sheet", {0, 0, 0}, {1, 1}, engine::Color::White()).OwnMaterial().SetTexture("_MainTex", texture);
    EXPECT_THAT(At(Frame(), 0, 0), Near(Red));
    EXPECT_EQ(renderer->LastFrame().texelsUploaded, 64);
    EXPECT_EQ(renderer->LastFrame().textureUploads, 1);

    // The upper right quarter (texels 4..7 both ways) turns green: only it goes up.
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) texture->SetPixel(x, y, Green);
    const engine::Texture shown = Frame();
    EXPECT_EQ(renderer->LastFrame().texelsUploaded, 16);
    EXPECT_EQ(renderer->LastFrame().textureUploads, 0);
    EXPECT_THAT(At(shown, 0.3f, 0.3f), Near(Green));
    EXPECT_THAT(At(shown, -0.3f, 0.3f), Near(Red));
    EXPECT_THAT(At(shown, 0.3f, -0.3f), Near(Red));
    EXPECT_THAT(At(shown, -0.3f, -0.3f), Near(Red));
    EXPECT_THAT(At(shown, 0, 0.8f), Near(Blue));  // off the sheet: the camera's clear colour

    Frame();
    EXPECT_EQ(renderer->LastFrame().texelsUploaded, 0);  // nothing changed, nothing sent
}

TEST_F(GlRendererTest, EveryFrameStartsWithFreshDepthEvenAfterTheCanvas) {
    TopCamera(Blue);
    Quad("floor", {0, 0, 0}, {2, 2}, engine::FromColor32(Green));
    auto& lid = Quad("lid", {0, 5, 0}, {0.5f, 0.5f}, engine::FromColor32(Red));
    GameObject& canvas = ctx.scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& corner = ctx.scene.CreateObject("corner", &canvas.transform());
    corner.AddComponent<engine::RectTransform>().sizeDelta = {10, 10};
    corner.AddComponent<engine::Image>();
    EXPECT_THAT(At(Frame(), 0, 0), Near(Red));
    lid.gameObject().SetActive(false);
    // What the lid left in the depth buffer must not hide the floor.
    EXPECT_THAT(At(Frame(), 0, 0), Near(Green));
}

TEST_F(GlRendererTest, CamerasDrawInDepthOrderWithTheirOwnLayersAndClears) {
    engine::Camera& overlay = TopCamera(White, 1);
    overlay.clearColorBuffer = false;  // draws over the first camera's picture
    overlay.cullingMask = 1 << 3;
    TopCamera(Blue, 0).cullingMask = 1 << 0;
    Quad("left", {-0.25f, 0, 0}, {0.4f, 0.4f}, engine::FromColor32(Red));
    Quad("right", {0.25f, 0, 0}, {0.4f, 0.4f}, engine::FromColor32(Green)).gameObject().layer = 3;
    const engine::Texture shown = Frame();
    EXPECT_THAT(At(shown, -0.25f, 0), Near(Red));
    EXPECT_THAT(At(shown, 0.25f, 0), Near(Green));
    EXPECT_THAT(At(shown, 0, 0.7f), Near(Blue));
}

TEST_F(GlRendererTest, BlendsTransparentThingsAndMixesBlockVertexAndMaterialColours) {
    TopCamera(Blue);
    Quad("paper", {0, 0, 0}, {2, 2}, engine::Color::White());
    Quad("shade", {-0.25f, 1, 0}, {0.4f, 0.4f}, {0, 0, 0, 0.5f}, engine::ShaderKind::UnlitTransparent);
    // A renderer's block wins over its material, as the pens colour themselves.
    auto& pen = Quad("pen", {0.25f, 1, 0.5f}, {0.3f, 0.3f}, engine::FromColor32(Red));
    engine::MaterialPropertyBlock block;
    block.SetColor("_BaseColor", engine::FromColor32(Green));
    pen.SetPropertyBlock(block);
    // Vertex colours tint what the material says.
    auto& tinted = Quad("tinted", {0.25f, 1, -0.5f}, {0.3f, 0.3f}, engine::Color::White());
    auto mesh = tinted.GetComponent<engine::MeshFilter>()->mesh;
    mesh->colors.assign(mesh->vertices.size(), glm::vec4(0, 0, 1, 1));
    mesh->MarkChanged();
    const engine::Texture shown = Frame();
    EXPECT_THAT(At(shown, -0.25f, 0), Near((Color32{128, 128, 128, 255})));
    EXPECT_THAT(At(shown, 0.25f, 0.5f), Near(Green));
    EXPECT_THAT(At(shown, 0.25f, -0.5f), Near(Blue));
}

// Draws one after another, each in another colour: each shows its own tint, none the one before it (the tint
// travels through the vertex stage).
TEST_F(GlRendererTest, EachDrawShowsItsOwnTint) {
    TopCamera(Blue);
    const std::pair<float, Color32> cases[] = {{-0.45f, Red}, {-0.15f, Green}, {0.15f, White}, {0.45f, Red}};
    for (const auto& [x, tint] : cases) Quad("quad", {x, 0, 0}, {0.25f, 0.25f}, engine::FromColor32(tint));
    const engine::Texture shown = Frame();
    for (const auto& [x, tint] : cases) EXPECT_THAT(At(shown, x, 0), Near(tint)) << "at " << x;
}

// Neighbouring unlit meshes share draws; the picture is the one they make drawn one by one: coplanar
// opaque quads where the later one wins, blended ones over each other, a shared texture, vertex colours, a
// lit quad and an untextured one cutting the runs.
TEST_F(GlRendererTest, BatchedMeshesDrawTheSamePixelsAsOneByOne) {
    TopCamera(Blue);
    auto texture = std::make_shared<engine::Texture>(4, 4, Green);
    texture->SetPixel(1, 2, Red);
    const Color32 tints[] = {Red, Green, White, Blue, {200, 120, 40, 255}};
    for (int i = 0; i < 12; ++i) {
        const float x = -0.5f + 0.09f * static_cast<float>(i);
        auto& flat = Quad("flat", {x, 0, 0.3f}, {0.2f, 0.3f}, engine::FromColor32(tints[i % 5]));
        flat.transform().SetEulerAngles({0, 17.0f * static_cast<float>(i), 0});
        if (i % 4 == 1) flat.OwnMaterial().SetTexture("_MainTex", texture);
        auto& shade = Quad("shade", {x, 1 + 0.01f * static_cast<float>(i), -0.3f}, {0.25f, 0.25f},
                           {tints[i % 5].r / 255.0f, 0.5f, 0.2f, 0.4f}, engine::ShaderKind::UnlitTransparent);
        if (i == 6) {
            auto mesh = shade.GetComponent<engine::MeshFilter>()->mesh;
            mesh->colors.assign(mesh->vertices.size(), glm::vec4(0.2f, 0.9f, 0.4f, 0.7f));
            mesh->MarkChanged();
        }
    }
    Quad("lit", {0.1f, 0, -0.7f}, {0.6f, 0.2f}, engine::FromColor32(White), engine::ShaderKind::Lit);
    for (int i = 0; i < 40; ++i)  // more than one batch holds
        Quad("dot", {-0.5f + 0.025f * static_cast<float>(i), 0, 0.75f}, {0.05f, 0.05f},
             engine::FromColor32(tints[i % 5]));

    renderer->SetBatching(false);
    const engine::Texture alone = Frame();
    const int aloneDraws = renderer->LastFrame().drawCalls;
    EXPECT_EQ(renderer->LastFrame().batchedDraws, 0);
    renderer->SetBatching(true);
    const engine::Texture batched = Frame();
    EXPECT_GT(renderer->LastFrame().batchedMeshes, 40);
    EXPECT_LT(renderer->LastFrame().drawCalls, aloneDraws / 4);
    ASSERT_EQ(alone.Width(), batched.Width());
    ASSERT_EQ(alone.Height(), batched.Height());
    int differing = 0;
    for (int y = 0; y < alone.Height(); ++y)
        for (int x = 0; x < alone.Width(); ++x) {
            const Color32 a = alone.GetPixel(x, y), b = batched.GetPixel(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differing, 0);
}

// A lid over a ball's lower part: only a ball that writes its own depth pokes through at the right size.
TEST_F(GlRendererTest, BallsDrawAsTheSpheresTheyStandFor) {
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        engine::Camera& camera = TopCamera(Blue);
        camera.orthographic = orthographic;
        camera.fieldOfView = 11;
        auto& lid = Quad("lid", {0, 0.2f, 0}, {0.8f, 0.8f}, engine::FromColor32(Red));
        GameObject& ball = ctx.scene.CreateObject("ball");
        ball.transform().SetLocalScale(glm::vec3(2));
        const engine::MeshPtr sphere = engine::Mesh::Sphere(0.15f, 48, 64);
        ball.AddComponent<engine::MeshFilter>().mesh = sphere;
        auto& look = ball.AddComponent<engine::MeshRenderer>();
        look.SetSharedMaterial(std::make_shared<engine::Material>("ball", engine::ShaderKind::Unlit));
        look.OwnMaterial().SetMainColor(engine::FromColor32(Green));

        const engine::Texture drawnAsBall = Frame();
        EXPECT_GE(renderer->LastFrame().batchedMeshes, 1) << "the ball goes out in a draw of balls";
        // Through the lid where the ball's top stands above it (a radius of 0.22 at height 0.2), not beside.
        EXPECT_THAT(At(drawnAsBall, 0, 0), Near(Green));
        EXPECT_THAT(At(drawnAsBall, 0.15f, 0), Near(Green));
        EXPECT_THAT(At(drawnAsBall, 0, 0.27f), Near(Red));
        EXPECT_THAT(At(drawnAsBall, 0.35f, 0.3f), Near(Red));
        EXPECT_THAT(At(drawnAsBall, 0, 0.7f), Near(Blue));

        // The same sphere as triangles (vertex colours keep it a mesh): the same pixels but a few on the
        // outline, where its facets cut inside the round.
        sphere->colors.assign(sphere->vertices.size(), glm::vec4(1));
        sphere->MarkChanged();
        const engine::Texture drawnAsMesh = Frame();
        EXPECT_EQ(renderer->LastFrame().batchedMeshes, 0);
        int differing = 0, green = 0;
        for (int y = 0; y < drawnAsMesh.Height(); ++y)
            for (int x = 0; x < drawnAsMesh.Width(); ++x) {
                const Color32 a = drawnAsBall.GetPixel(x, y), b = drawnAsMesh.GetPixel(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
                green += b.g == 255 && b.r == 0;
            }
        EXPECT_GT(green, 600);
        EXPECT_LT(differing, 30);
        for (GameObject* o : {&camera.gameObject(), &lid.gameObject(), &ball}) o->SetActive(false);
    }
}

TEST_F(GlRendererTest, ChangedMeshesGoUpAgain) {
    TopCamera(Blue);
    auto& quad = Quad("quad", {0, 0, 0}, {0.4f, 0.4f}, engine::FromColor32(Red));
    EXPECT_THAT(At(Frame(), 0, 0), Near(Red));
    EXPECT_EQ(renderer->LastFrame().meshUploads, 1);
    Frame();
    EXPECT_EQ(renderer->LastFrame().meshUploads, 0);
    // A deformer rewrites the vertices: the quad slides up the screen.
    auto mesh = quad.GetComponent<engine::MeshFilter>()->mesh;
    for (glm::vec3& v : mesh->vertices) v.z += 0.6f;
    mesh->MarkChanged();
    const engine::Texture shown = Frame();
    EXPECT_EQ(renderer->LastFrame().meshUploads, 1);
    EXPECT_THAT(At(shown, 0, 0), Near(Blue));
    EXPECT_THAT(At(shown, 0, 0.6f), Near(Red));
}

TEST_F(GlRendererTest, CanvasImagesAndTextDrawOverTheScene) {
    TopCamera(Blue);
    GameObject& canvas = ctx.scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().referenceResolution = {90, 160};
    GameObject& bar = ctx.scene.CreateObject("bar", &canvas.transform());
    auto& rect = bar.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.sizeDelta = {0, 20};
    rect.pivot = {0.5f, 0};
    rect.SetAnchoredPosition({0, 0});
    auto& image = bar.AddComponent<engine::Image>();
    image.color = engine::FromColor32(Red);
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    const engine::Texture shown = Frame();
    EXPECT_THAT(shown.GetPixel(10, 10), Near(Red));   // the filled half of the bottom bar
    EXPECT_THAT(shown.GetPixel(80, 10), Near(Blue));  // the empty half
    EXPECT_THAT(shown.GetPixel(10, 40), Near(Blue));

    const std::string font = engine::TtfText::DefaultFontPath();
    if (font.empty() || !renderer->SetFont(font, ctx.log))
        QUILLORY_SKIP_UNLESS_CI("no DejaVu font installed for the text part");
    GameObject& label = ctx.scene.CreateObject("label", &canvas.transform());
    label.AddComponent<engine::RectTransform>().sizeDelta = {90, 40};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "OK";
    text.fontSize = 30;
    text.color = engine::Color::White();
    const engine::Texture withText = Frame();
    int white = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 20; x < 70; ++x)
            white += withText.GetPixel(x, y).r > 200 && withText.GetPixel(x, y).b > 200;
    EXPECT_GT(white, 40);  // the glyphs, in the text's colour, around the centre
}

// Neighbouring UI elements that share a texture go out as one draw (plain ones share the glyph atlas), and
// the picture keeps their order: each bar covers the upper half of the one before it.
TEST_F(GlRendererTest, CanvasMergesNeighboursThatShareATextureAndKeepsTheirOrder) {
    TopCamera(Blue);
    const engine::SpritePtr red = engine::Sprite::Whole(std::make_shared<engine::Texture>(2, 2, Red));
    const engine::SpritePtr green = engine::Sprite::Whole(std::make_shared<engine::Texture>(2, 2, Green));
    struct Element {
        engine::SpritePtr sprite;
        Color32 tint;
        Color32 shown;
    };
    struct Case {
        const char* name;
        std::vector<Element> elements;
        int draws;
    };
    const Case cases[] = {
        {"plain ones", {{nullptr, Red, Red}, {nullptr, Green, Green}, {nullptr, White, White}}, 1},
        {"one texture, then plain", {{red, White, Red}, {red, White, Red}, {nullptr, Green, Green}}, 2},
        {"textures alternating", {{red, White, Red}, {green, White, Green}, {red, White, Red}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = FreshCanvas();
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            auto& image = Bar(canvas, i);
            image.sprite = c.elements[i].sprite;
            image.color = engine::FromColor32(c.elements[i].tint);
        }
        const engine::Texture shown = Frame();
        EXPECT_EQ(renderer->LastFrame().canvasDrawCalls, c.draws);
        for (std::size_t i = 0; i < c.elements.size(); ++i)
            EXPECT_THAT(shown.GetPixel(45, 20 * static_cast<int>(i) + 10), Near(c.elements[i].shown)) << i;
        EXPECT_THAT(shown.GetPixel(45, 20 * static_cast<int>(c.elements.size()) + 30), Near(Blue));
    }
}

// Sprites on the UI atlas, plain images and texts (whose glyphs the renderer puts on the atlas's first
// page) go out as one draw; a sprite with a texture of its own splits the run, and the picture keeps the
// hierarchy's order.
TEST_F(GlRendererTest, CanvasDrawsAtlasSpritesPlainImagesAndTextsTogether) {
    TopCamera(Blue);
    const std::string font = engine::TtfText::DefaultFontPath();
    if (font.empty() || !renderer->SetFont(font, ctx.log))
        QUILLORY_SKIP_UNLESS_CI("no DejaVu font installed");
    auto& atlas = ctx.Service<engine::UiAtlas>();
    const auto packed = [&](Color32 colour) {
        engine::SpritePtr sprite = engine::Sprite::Whole(std::make_shared<engine::Texture>(4, 4, colour));
        atlas.Pack(*sprite, {4, 4});
        return sprite;
    };
    const engine::SpritePtr red = packed(Red), green = packed(Green);
    const engine::SpritePtr own = engine::Sprite::Whole(std::make_shared<engine::Texture>(2, 2, White));
    ASSERT_TRUE(atlas.Holds(*red));
    ASSERT_FALSE(atlas.Holds(*own));
    struct Element {
        engine::SpritePtr sprite;
        bool text;
        Color32 shown;  // over the bar's lower half, for images
    };
    struct Case {
        const char* name;
        std::vector<Element> elements;
        int draws;
    };
    const Element text{nullptr, true, {}};
    const Case cases[] = {
        {"atlas, text, plain, atlas",
         {{red, false, Red}, text, {nullptr, false, White}, {green, false, Green}},
         1},
        {"an own texture between atlas runs",
         {{red, false, Red}, {own, false, White}, text, {green, false, Green}},
         3},
        {"texts around an own texture", {text, {own, false, White}, text, {red, false, Red}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = FreshCanvas();
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            if (c.elements[i].text) {
                GameObject& element = ctx.scene.CreateObject("label", &canvas.transform());
                auto& rect = element.AddComponent<engine::RectTransform>();
                // Over the top of the view, clear of the bars.
                rect.anchorMin = rect.anchorMax = {0.5f, 1};
                rect.sizeDelta = {90, 30};
                rect.SetAnchoredPosition({0, -15});
                auto& label = element.AddComponent<engine::Text>();
                label.text = "Ok";
                label.fontSize = 20;
                label.color = engine::Color::White();
                continue;
            }
            Bar(canvas, i).sprite = c.elements[i].sprite;
        }
        const engine::Texture shown = Frame();
        EXPECT_EQ(renderer->LastFrame().canvasDrawCalls, c.draws);
        EXPECT_EQ(renderer->LastFrame().canvasElements, static_cast<int>(c.elements.size()));
        for (std::size_t i = 0; i < c.elements.size(); ++i)
            if (!c.elements[i].text)
                EXPECT_THAT(shown.GetPixel(45, 20 * static_cast<int>(i) + 10), Near(c.elements[i].shown))
                    << i;
        int lit = 0;  // the texts' glyphs, white over the blue clear
        for (int y = 130; y < 160; ++y)
            for (int x = 20; x < 70; ++x) lit += shown.GetPixel(x, y).r > 200;
        EXPECT_GT(lit, 20);
    }
}

// A picture written through the row writer goes up as the rectangle written, and lands there.
TEST_F(GlRendererTest, TheRowWriterUploadsJustTheRectangleItWrote) {
    TopCamera(Blue);
    auto texture = std::make_shared<engine::Texture>(8, 8, Red);
    Quad("sheet", {0, 0, 0}, {1, 1}, engine::Color::White()).OwnMaterial().SetTexture("_MainTex", texture);
    Frame();
    {
        const engine::TexelRows rows = texture->Write({4, 0, 4, 2});  // the lower right, two rows
        for (int y = 0; y < 2; ++y)
            for (std::size_t i = 0; i < rows.Row(y).size(); i += 4) std::memcpy(&rows.Row(y)[i], &Green, 4);
    }
    const engine::Texture shown = Frame();
    EXPECT_EQ(renderer->LastFrame().texelsUploaded, 8);
    EXPECT_EQ(renderer->LastFrame().rectUploads, 1);
    EXPECT_THAT(At(shown, 0.3f, -0.45f), Near(Green));
    EXPECT_THAT(At(shown, 0.3f, -0.1f), Near(Red));
    EXPECT_THAT(At(shown, -0.3f, -0.45f), Near(Red));
}

class LetterboxedRenderer : public GlRendererTest {
protected:
    LetterboxedRenderer() { windowWidth = 200; }
};

TEST_F(LetterboxedRenderer, AroundALandscapeViewTheSceneBehindGoesOn) {
    TopCamera(Blue);
    // A band across the desk, longer than the view is wide: it must run on past both edges of the view.
    Quad("band", {0, 0, 0.5f}, {8, 0.25f}, engine::FromColor32(Red));
    ASSERT_EQ(platform->View(), (engine::Viewport{40, 0, 120, 160}));  // 3:4, centred
    Frame();
    const engine::Texture whole = renderer->ReadPixels({0, 0, 200, 160});
    for (const int x : {3, 100, 196}) {
        EXPECT_THAT(whole.GetPixel(x, 120), Near(Red)) << x;  // the band, at z 0.5
        EXPECT_THAT(whole.GetPixel(x, 40), Near(Blue)) << x;  // the camera's own clear colour
    }
}

}  // namespace
#endif
