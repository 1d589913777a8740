// The atlas's packer and pages: where entries land, the padding kept around them, a full page spilling onto
// a new one, and an entry too large for any page.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/TextureAtlas.h"

namespace {

using engine::AtlasPacker;
using engine::Color32;
using engine::IntRect;
using engine::Texture;

bool Overlap(const IntRect& a, const IntRect& b) {
    return !a.Intersect(b).Empty();
}

// Widens the rectangle by the same amount on all four sides, hence twice that in width and height.
IntRect Grown(const IntRect& r, int by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

TEST(AtlasPacker, PlacesEntriesApartByTheirPaddingOrSaysThereIsNoRoom) {
    struct Case {
        const char* name;
        int page, padding;
        std::vector<glm::ivec2> sizes;
        int placed;  // how many of them find room, in order
    };
    // Padding counts on both sides of an entry, at the page's edge too. With padding 2, a 28 wide
    // entry takes 32, so two fill a 64 page, while two of 30 would need 68. The trailing 1 x 1
    // entries prove that a page is really full.
    const Case cases[] = {
        {"one that fills the page exactly", 64, 0, {{64, 64}}, 1},
        {"the same with padding does not fit", 64, 1, {{64, 64}}, 0},
        {"four quarters", 64, 0, {{32, 32}, {32, 32}, {32, 32}, {32, 32}, {1, 1}}, 4},
        {"quarters with their padding fill the page",
         64,
         2,
         {{28, 28}, {28, 28}, {28, 28}, {28, 28}, {1, 1}},
         4},
        {"padding leaves room for one", 64, 2, {{30, 30}, {30, 30}}, 1},
        {"mixed heights fill the gaps under the skyline",
         100,
         1,
         {{60, 20}, {30, 60}, {58, 30}, {58, 30}, {96, 8}},
         5},
        {"a strip wider than the page", 64, 0, {{65, 1}}, 0},
        {"nothing to place", 64, 0, {{0, 5}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtlasPacker packer(c.page, c.page, c.padding);
        std::vector<IntRect> placed;
        for (const glm::ivec2 size : c.sizes) {
            const auto rect = packer.Insert(size.x, size.y);
            // A refused entry is skipped and the next one is still tried, so the final count is of
            // those that found room.
            if (!rect) continue;
            EXPECT_EQ(rect->w, size.x);
            EXPECT_EQ(rect->h, size.y);
            // The padding is on the page and belongs to nobody else.
            EXPECT_EQ(Grown(*rect, c.padding).Intersect({0, 0, c.page, c.page}), Grown(*rect, c.padding));
            // Growing one of the two is enough: with equal padding, the gap between a pair is the
            // same seen from either side.
            for (const IntRect& other : placed) EXPECT_FALSE(Overlap(Grown(*rect, c.padding), other));
            placed.push_back(*rect);
        }
        EXPECT_EQ(static_cast<int>(placed.size()), c.placed);
    }
}

TEST(AtlasPacker, ClearingMakesTheWholePageFreeAgain) {
    AtlasPacker packer(32, 32, 0);
    ASSERT_TRUE(packer.Insert(32, 32));
    EXPECT_FALSE(packer.Insert(1, 1));
    packer.Clear();
    // The entry must land at the corner again, which it could not if any of the old skyline were
    // left.
    EXPECT_EQ(packer.Insert(32, 32), (IntRect{0, 0, 32, 32}));
}

// Colours each texel by its position, so a misplaced copy shows up. Coordinates must stay at 25 or
// below, or the product no longer fits a byte; the largest picture here is 15 wide.
Texture Checker(int w, int h, std::string name) {
    Texture t(w, h);
    t.name = std::move(name);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y,
                       Color32{static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 7, 255});
    return t;
}

TEST(TextureAtlas, CopiesPicturesWithTheirEdgesRepeatedIntoThePadding) {
    engine::TextureAtlas atlas(32, 32, 2, "test atlas");
    const Texture picture = Checker(5, 4, "checker");
    const engine::AtlasEntry entry = atlas.Add(picture);
    ASSERT_EQ(entry.rect.w, 5);
    ASSERT_EQ(entry.rect.h, 4);
    const Texture& page = *entry.page;
    // Walks the 5 x 4 picture plus its padding of 2 on every side. Outside the picture the clamp
    // picks the nearest edge texel: (-2, 5) must equal the picture's (0, 3).
    for (int y = -2; y < 6; ++y)
        for (int x = -2; x < 7; ++x) {
            const Color32 expected = picture.GetPixel(std::clamp(x, 0, 4), std::clamp(y, 0, 3));
            EXPECT_EQ(page.GetPixel(entry.rect.x + x, entry.rect.y + y), expected) << x << "," << y;
        }
}

TEST(TextureAtlas, AFullPageStartsANewOneAndATooLargePictureIsRefusedByName) {
    engine::TextureAtlas atlas(16, 16, 1, "test atlas");
    const Texture big = Checker(14, 14, "big");
    // 14 + 2 * 1 = 16 fills a page exactly, so adding the same picture again has to open a second
    // page.
    const auto first = atlas.Add(big);
    const auto second = atlas.Add(big);
    EXPECT_NE(first.page, second.page);
    EXPECT_EQ(atlas.Pages().size(), 2u);
    EXPECT_TRUE(atlas.Owns(second.page.get()));
    EXPECT_FALSE(atlas.Owns(&big));

    // Its height would fit easily; the width, 15 + 2 * 1 = 17, is over the 16 of a page.
    const Texture huge = Checker(15, 3, "huge");
    try {
        (void)atlas.Add(huge);
        // Reached only if Add did not throw; without this the test would pass in silence.
        ADD_FAILURE() << "a picture wider than a page went in";
    } catch (const std::length_error& e) {
        EXPECT_NE(std::string(e.what()).find("huge (15 x 3) is larger than a page of test atlas"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(atlas.Pages().size(), 2u);  // no page made for it
}

TEST(TextureAtlas, ScalesDownByCoverageWithoutDarkeningTransparentEdges) {
    engine::TextureAtlas atlas(32, 32, 0, "test atlas");
    // Left half opaque red, right half transparent black: the column straddling them stays red, half seen.
    Texture picture(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.SetPixel(x, y, x < 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 0, 0});
    // The source rectangle starts at column 1, so it holds one red column and two clear ones, and
    // each target texel covers 1.5 of them.
    const auto entry = atlas.Add(picture, {1, 0, 3, 2}, 2, 1);  // three columns onto two
    ASSERT_EQ(entry.rect.w, 2);
    ASSERT_EQ(entry.rect.h, 1);
    const Color32 left = entry.page->GetPixel(entry.rect.x, entry.rect.y);
    const Color32 right = entry.page->GetPixel(entry.rect.x + 1, entry.rect.y);
    // Alpha is the covered share, 255 * 1 / 1.5 = 170. Red is weighted by alpha, so the clear
    // column does not count and it stays 255; a plain average would have darkened it to 170 as
    // well.
    EXPECT_EQ(left, (Color32{255, 0, 0, 170}));  // 1 red column and half of a clear one
    EXPECT_EQ(right, (Color32{0, 0, 0, 0}));
    // Never larger than the original.
    EXPECT_EQ(atlas.Add(picture, {0, 0, 4, 2}, 8, 8).rect.w, 4);
}

}  // namespace
