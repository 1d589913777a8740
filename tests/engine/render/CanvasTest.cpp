#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace {

using engine::Canvas;
using engine::Image;
using engine::RectTransform;
using engine::UiRect;
using engine::UiVertex;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        ctx.screen = {540, 960};
        canvas = &ctx.scene.CreateObject("Canvas").AddComponent<Canvas>();
    }
    RectTransform& Element(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& o = ctx.scene.CreateObject(name, parent ? parent : &canvas->transform());
        return o.AddComponent<RectTransform>();
    }
    engine::Context ctx;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, ScalesWithTheScreenFromTheReferenceResolution) {
    const struct {
        engine::Screen screen;
        float match, scale;
    } cases[] = {
        {{1080, 1920}, 0.5f, 1.0f}, {{540, 960}, 0.5f, 0.5f},
        {{540, 960}, 0.0f, 0.5f},   {{2160, 1920}, 0.0f, 2.0f},
        {{2160, 1920}, 1.0f, 1.0f}, {{2160, 960}, 0.5f, 1.0f},  // blended in log space
        {{0, 0}, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(c.screen), c.scale) << c.screen.width << "x" << c.screen.height;
    }
}

TEST_F(CanvasTest, CoversTheScreenInCanvasUnits) {
    // Made with a RectTransform of its own and laid over the screen at once.
    ASSERT_NE(canvas->GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(canvas->Size(), glm::vec2(1080, 1920));
    EXPECT_EQ(canvas->transform().Position(), glm::vec3(270, 480, 0));
    ctx.screen = {1080, 1920};
    ctx.RunFrames(1);  // follows the screen every frame
    EXPECT_EQ(canvas->Size(), glm::vec2(1080, 1920));
    EXPECT_EQ(canvas->transform().Position(), glm::vec3(540, 960, 0));
}

TEST_F(CanvasTest, AnchorsPlaceElementsAndTheirWorldPositionIsTheScreenPixel) {
    // A button anchored to the bottom centre, 260 canvas units up: on a 540x960 screen, 130 pixels up.
    RectTransform& button = Element("button");
    button.anchorMin = button.anchorMax = {0.5f, 0.0f};
    button.sizeDelta = {420, 160};
    button.SetAnchoredPosition({0, 260});
    EXPECT_EQ(button.AnchoredPosition(), glm::vec2(0, 260));
    EXPECT_EQ(button.transform().LocalPosition(), glm::vec3(0, -700, 0));  // from the canvas centre
    EXPECT_EQ(button.transform().Position(), glm::vec3(270, 130, 0));
    glm::vec2 corners[4];
    button.GetWorldCorners(corners);
    EXPECT_EQ(corners[0], glm::vec2(165, 90));
    EXPECT_EQ(corners[2], glm::vec2(375, 170));

    // Moving the transform moves the anchored position with it: they are one placement.
    button.transform().SetLocalPosition({10, -690, 0});
    EXPECT_EQ(button.AnchoredPosition(), glm::vec2(10, 270));

    // A taller screen makes a taller canvas: the button keeps its place above the bottom edge.
    ctx.screen = {540, 1200};
    ctx.RunFrames(1);
    EXPECT_GT(canvas->Size().y, 1920.0f);
    EXPECT_EQ(button.AnchoredPosition(), glm::vec2(10, 270));
    EXPECT_NEAR(button.transform().Position().y, 270.0f * canvas->LastScaleFactor(), 1e-3f);
}

TEST_F(CanvasTest, StretchedAnchorsFollowTheParentAndPivotsShiftTheRectangle) {
    RectTransform& panel = Element("panel");
    panel.anchorMin = {0, 0};
    panel.anchorMax = {1, 0.5f};
    panel.sizeDelta = {-100, 0};  // 50 in from each side
    EXPECT_EQ(panel.Size(), glm::vec2(980, 960));
    panel.SetAnchoredPosition({0, 0});
    EXPECT_EQ(panel.transform().LocalPosition(), glm::vec3(0, -480, 0));

    RectTransform& corner = Element("corner", &panel.transform());
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.pivot = {1, 1};
    corner.sizeDelta = {100, 50};
    corner.SetAnchoredPosition({0, 0});
    EXPECT_EQ(corner.Rect().min, glm::vec2(-100, -50));
    glm::vec2 corners[4];
    corner.GetWorldCorners(corners);
    // The panel's top right is (1030, 960) canvas units from the bottom left: (515, 480) pixels.
    EXPECT_EQ(corners[2], glm::vec2(515, 480));
}

TEST_F(CanvasTest, HitsFollowScaleAndTurn) {
    RectTransform& button = Element("button");
    button.sizeDelta = {200, 100};  // at the screen centre, 100x50 pixels
    EXPECT_TRUE(button.ContainsScreenPoint({270 + 49, 480}));
    EXPECT_FALSE(button.ContainsScreenPoint({270 + 51, 480}));
    button.transform().SetLocalScale({1.3f, 1.3f, 1});  // a breathing button is hit where it is drawn
    EXPECT_TRUE(button.ContainsScreenPoint({270 + 60, 480}));
    button.transform().SetLocalScale({1, 1, 1});
    button.transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(button.ContainsScreenPoint({270, 480 + 45}));
    EXPECT_FALSE(button.ContainsScreenPoint({270 + 45, 480}));
}

float Area(const std::vector<UiVertex>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i + 1].position - triangles[i].position;
        const glm::vec2 b = triangles[i + 2].position - triangles[i].position;
        area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
}

TEST(ImageGeometry, FillsShowTheirShareOfTheRectangle) {
    const UiRect rect{{-50, -20}, {100, 40}};
    const struct {
        engine::FillMethod method;
        float amount;
        int origin;
        float share;
    } cases[] = {
        {engine::FillMethod::None, 0.3f, 0, 1.0f},  // no fill method: the amount does not matter
        {engine::FillMethod::Horizontal, 0.25f, 0, 0.25f},
        {engine::FillMethod::Vertical, 0.5f, 1, 0.5f},
        {engine::FillMethod::Horizontal, 0.0f, 0, 0.0f},
        {engine::FillMethod::Horizontal, 3.0f, 0, 1.0f},  // clamped
        {engine::FillMethod::Radial360, 0.5f, 0,
         0.5f},  // half a turn halves the rectangle through its centre
        {engine::FillMethod::Radial360, 0.25f, 2, 0.25f},
        {engine::FillMethod::Radial360, 1.0f, 1, 1.0f},
    };
    for (const auto& c : cases) {
        Image image;
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        image.fillOrigin = c.origin;
        std::vector<UiVertex> triangles;
        engine::BuildImageGeometry(image, rect, triangles);
        EXPECT_NEAR(Area(triangles), c.share * 4000.0f, 1.0f)
            << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST(ImageGeometry, FillsGrowFromTheirOriginAndMapTheSpriteRectangle) {
    const UiRect rect{{0, 0}, {100, 100}};
    Image image;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    image.fillOrigin = 1;  // from the right
    auto texture = std::make_shared<engine::Texture>(200, 100);
    image.sprite = std::make_shared<engine::Sprite>();
    image.sprite->texture = texture;
    image.sprite->rect = {100, 0, 100, 100};  // the right half of the texture
    std::vector<UiVertex> triangles;
    engine::BuildImageGeometry(image, rect, triangles);
    ASSERT_EQ(triangles.size(), 6u);
    for (const UiVertex& v : triangles) {
        EXPECT_GE(v.position.x, 50.0f);
        EXPECT_NEAR(v.uv.x, 0.5f + 0.5f * v.position.x / 100.0f, 1e-6f);
    }

    // Clockwise from the bottom: a quarter turn covers the lower left quarter.
    Image radial;
    radial.fillMethod = engine::FillMethod::Radial360;
    radial.fillAmount = 0.25f;
    triangles.clear();
    engine::BuildImageGeometry(radial, rect, triangles);
    for (const UiVertex& v : triangles)
        EXPECT_TRUE(v.position.x <= 50.0f + 1e-4f && v.position.y <= 50.0f + 1e-4f);
}

}  // namespace
