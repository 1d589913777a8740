/*
 * Copies textures into render targets and reads them back, checking exact pixels, clipping,
 * resampling and the reuse of temporary targets. A Context is made first in these tests, because
 * the active target belongs to it. The usual path is Blit into a target, SetActive on it, then
 * ReadPixels into an ordinary texture. Source texels carry their own coordinates, so a wrong pixel
 * shows where it came from.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

// A texture whose every texel tells where it is.
TexturePtr Gradient(int w, int h) {
    // Red holds x and green holds y, each cut to 8 bits, so positions are unique for sizes up to
    // 256.
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    return t;
}

TEST(RenderTextureTest, BlitThenReadPixelsCopiesTheSourceExactly) {
    Context ctx;
    const TexturePtr source = Gradient(40, 30);
    const auto target = RenderTexture::GetTemporary(40, 30, 32);
    EXPECT_EQ(target->DepthBits(), 32);
    Blit(*source, *target);
    RenderTexture::SetActive(target);

    Texture copy(40, 30);
    // Clears the rectangles recorded so far, so the check at the end sees just what the read and
    // Apply have marked.
    copy.TakeDirty();
    ReadPixels(copy, {0, 0, 40, 30}, 0, 0);
    Apply(copy);
    EXPECT_EQ(0, std::memcmp(copy.Data(), source->Data(), source->SizeBytes()));
    EXPECT_EQ(copy.DirtyRects(), (std::vector<IntRect>{{0, 0, 40, 30}}))
        << "applied: the whole texture uploads";
}

TEST(RenderTextureTest, ReadPixelsClipsToBothTextures) {
    Context ctx;
    const auto target = RenderTexture::GetTemporary(16, 16, 0);
    Blit(*Gradient(16, 16), *target);
    RenderTexture::SetActive(target);

    Texture dest(8, 8, {1, 1, 1, 1});
    // Cutting the two rows above y = 0 moves the landing row from 4 to 6. Column 10 lands at 3 and
    // 14 at 7; column 15 would land at 8, outside the destination.
    ReadPixels(dest, {10, -2, 10, 6}, 3,
               4);  // source x 10..15, y 0..3 lands at dest x 3..7 (clipped), y 6..7
    EXPECT_EQ(dest.GetPixel(3, 6), (Color32{10, 0, 7, 255}));
    EXPECT_EQ(dest.GetPixel(7, 7), (Color32{14, 1, 7, 255}));
    EXPECT_EQ(dest.GetPixel(3, 5), (Color32{1, 1, 1, 1})) << "below the landing rectangle";
    EXPECT_EQ(dest.GetPixel(2, 6), (Color32{1, 1, 1, 1})) << "left of it";
}

TEST(RenderTextureTest, BlitResamplesToTheTargetSize) {
    Context ctx;
    const auto target = RenderTexture::GetTemporary(2, 2, 0);
    Blit(*Gradient(4, 4), *target);
    // The centre of target texel 0 lies at 0.5 * 4 / 2 = 1 in the source and that of texel 1 at
    // 1.5 * 2 = 3, matching the expected 1 and 3.
    EXPECT_EQ(target->Colour().GetPixel(0, 0), (Color32{1, 1, 7, 255}));
    EXPECT_EQ(target->Colour().GetPixel(1, 1), (Color32{3, 3, 7, 255}));
}

TEST(RenderTextureTest, TemporariesAreReusedAndTheActiveTargetIsPerContext) {
    Context ctx;
    const auto a = RenderTexture::GetTemporary(8, 8, 32);
    RenderTexture::ReleaseTemporary(a);
    // The pointer is dropped here but not released, so the target still counts as taken on the
    // next line.
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8, 32), a);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 32), a) << "taken again: a fresh one";
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 24), a);

    RenderTexture::SetActive(a);
    {
        // While it lives, the inner context is the current one and has no active target; once it
        // ends, the outer one's target is back.
        Context inner;
        EXPECT_EQ(RenderTexture::Active(), nullptr);
        Texture dest(4, 4);
        EXPECT_THROW(ReadPixels(dest, {0, 0, 4, 4}, 0, 0), std::logic_error)
            << "the headless screen has no pixels";
    }
    EXPECT_EQ(RenderTexture::Active(), a);
}

}  // namespace
