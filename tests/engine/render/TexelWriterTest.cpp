// Writing a texture by rows and spans: what is written lands where asked, and exactly the written
// rectangle is reported for upload.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/Texture.h"

namespace {

using engine::Color32;
using engine::IntRect;
using engine::Texture;

TEST(TexelWriter, MarksOnlyTheRectangleItWrites) {
    struct Case {
        const char* name;
        IntRect asked;
        IntRect written;  // clipped to the texture
    };
    // Going over the right and top edges leaves 8 - 6 = 2 columns and rows. The bottom left case
    // spans columns -2 to 1 and rows -1 to 1, of which 0 and 1 are on the texture each way.
    const Case cases[] = {
        {"inside", {2, 3, 4, 2}, {2, 3, 4, 2}},
        {"over the right and top edges", {6, 6, 5, 5}, {6, 6, 2, 2}},
        {"from outside the bottom left", {-2, -1, 4, 3}, {0, 0, 2, 2}},
        {"wholly outside", {9, 0, 2, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture texture(8, 8, Color32{0, 0, 0, 255});
        (void)texture.TakeDirty();
        // Noted before the write, to show that a write clipped to nothing leaves it unchanged.
        const std::uint64_t revision = texture.Revision();
        {
            const engine::TexelRows rows = texture.Write(c.asked);
            EXPECT_EQ(rows.Rect(), c.written);
            for (int y = 0; y < rows.Rect().h; ++y) {
                // Rows are counted from the clipped rectangle's own bottom, and each is only as
                // wide as that rectangle, at four bytes a texel.
                ASSERT_EQ(rows.Row(y).size(), static_cast<std::size_t>(c.written.w) * 4);
                for (std::uint8_t& b : rows.Row(y)) b = 200;
            }
        }
        const std::vector<IntRect> dirty = texture.TakeDirty();
        if (c.written.Empty()) {
            EXPECT_TRUE(dirty.empty());
            EXPECT_EQ(texture.Revision(), revision);
        } else {
            EXPECT_EQ(dirty, std::vector<IntRect>{c.written});
            EXPECT_GT(texture.Revision(), revision);
        }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Treats the texel as a 1 x 1 rectangle; one outside the written area must still
                // have the red of 0 it was filled with.
                const bool inside = !c.written.Intersect({x, y, 1, 1}).Empty();
                EXPECT_EQ(texture.GetPixel(x, y).r, inside ? 200 : 0) << x << "," << y;
            }
    }
}

TEST(TexelWriter, ASpanLandsInItsRowClippedAndMarksJustItself) {
    Texture texture(6, 3);
    (void)texture.TakeDirty();
    std::array<std::uint8_t, 4 * 4> span{};
    // Bytes 1 to 16, so a texel's first value tells which one it was: 1, 5, 9 or 13.
    for (std::size_t i = 0; i < span.size(); ++i) span[i] = static_cast<std::uint8_t>(i + 1);
    texture.WriteSpan(4, 1, span);  // four texels from column 4 of a six-wide row: two land
    EXPECT_EQ(texture.TakeDirty(), (std::vector<IntRect>{{4, 1, 2, 1}}));
    EXPECT_EQ(texture.GetPixel(4, 1), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(texture.GetPixel(5, 1), (Color32{5, 6, 7, 8}));
    EXPECT_EQ(texture.GetPixel(3, 1), Color32{});

    texture.WriteSpan(-1, 2, span);  // from before the row's start: the first texel is cut
    // Columns -1 to 2 were asked for, so three land, and column 0 gets the span's second texel.
    EXPECT_EQ(texture.TakeDirty(), (std::vector<IntRect>{{0, 2, 3, 1}}));
    EXPECT_EQ(texture.GetPixel(0, 2), (Color32{5, 6, 7, 8}));
    texture.WriteSpan(0, 3, span);  // above the texture: nothing
    EXPECT_TRUE(texture.TakeDirty().empty());
}

TEST(TexelWriter, AnEditMarksWhatItReportsWhenItEnds) {
    Texture texture(8, 8);
    (void)texture.TakeDirty();
    {
        engine::TexelEdit edit = texture.Edit({1, 1, 6, 6});
        // Row and byte are relative to the edit's corner (1, 1): row 2 is y = 3, and byte 4 is the
        // red of the second texel, x = 2. Changed takes texture coordinates instead.
        edit.Row(2)[4] = 9;  // texel (2, 3)
        edit.Changed({2, 3, 1, 1});
        edit.Changed({5, 5, 4, 4});                 // reaches past the edit: clipped to it
        EXPECT_TRUE(texture.DirtyRects().empty());  // not yet
    }
    // The second report is cut to {5, 5, 2, 2}, and both are joined into one box: columns 2 to 6,
    // rows 3 to 6.
    EXPECT_EQ(texture.TakeDirty(), (std::vector<IntRect>{{2, 3, 5, 4}}));
    EXPECT_EQ(texture.GetPixel(2, 3).r, 9);
    { const engine::TexelEdit untouched = texture.Edit({0, 0, 8, 8}); }
    // An edit that reports no change marks nothing, however large its rectangle.
    EXPECT_TRUE(texture.TakeDirty().empty());
}

}  // namespace
