#include <gtest/gtest.h>

#include "engine/render/TextureResample.h"

namespace {

using engine::Color32;

// A picture `w` texels wide from its texels, left to right, bottom row first.
engine::Texture Picture(int w, const std::vector<Color32>& texels) {
    const int h = static_cast<int>(texels.size()) / w;
    engine::Texture t(w, h);
    for (int i = 0; i < w * h; ++i) t.SetPixel(i % w, i / w, texels[static_cast<std::size_t>(i)]);
    return t;
}

}  // namespace

// Halving and other scales both take each texel as the alpha-weighted mean of what it covers: transparent
// texels add nothing of their colour, opaque blocks give their plain mean, a see-through block keeps its
// alpha.
TEST(TextureResample, ScaledCopyTakesTheAlphaWeightedMean) {
    const Color32 clear{0, 0, 255, 0};
    struct Case {
        const char* name;
        int width;
        std::vector<Color32> texels;
        int w, h;
        Color32 first;  // the copy's texel (0, 0)
    };
    const std::vector<Case> cases = {
        {"opaque block halved",
         2,
         {{10, 20, 30, 255}, {30, 40, 50, 255}, {50, 60, 70, 255}, {70, 80, 91, 255}},
         1,
         1,
         {40, 50, 60, 255}},
        {"one opaque texel among clear ones",
         2,
         {{255, 0, 0, 255}, clear, clear, clear},
         1,
         1,
         {255, 0, 0, 64}},
        {"one alpha for all four",
         2,
         {{0, 0, 0, 90}, {100, 100, 100, 90}, {0, 0, 0, 90}, {100, 100, 100, 90}},
         1,
         1,
         {50, 50, 50, 90}},
        {"two alphas weighted",
         2,
         {{200, 0, 0, 200}, {0, 200, 0, 50}, {200, 0, 0, 200}, {0, 200, 0, 50}},
         1,
         1,
         {160, 40, 0, 125}},
        {"all clear", 2, {clear, clear, clear, clear}, 1, 1, {0, 0, 0, 0}},
        {"a third a side",
         3,
         {{90, 0, 0, 255},
          {90, 0, 0, 255},
          {90, 0, 0, 255},
          {0, 90, 0, 255},
          {0, 90, 0, 255},
          {0, 90, 0, 255},
          {0, 0, 90, 255},
          {0, 0, 90, 255},
          {0, 0, 90, 255}},
         1,
         1,
         {30, 30, 30, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Texture image = Picture(c.width, c.texels);
        const engine::TexturePtr copy = engine::ScaledCopy(image, c.w, c.h);
        ASSERT_EQ(copy->Width(), c.w);
        ASSERT_EQ(copy->Height(), c.h);
        const Color32 got = copy->GetPixel(0, 0);
        EXPECT_EQ(got, c.first) << int{got.r} << " " << int{got.g} << " " << int{got.b} << " " << int{got.a};
    }
}
