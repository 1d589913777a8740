#include <gtest/gtest.h>

#include <map>

#include "engine/ui/TextGeometry.h"

using namespace engine;

namespace {

// A made-up monospaced font: every glyph a box of half the pixel size by the cap height, advancing by
// 0.6 of the pixel size; a space has no ink. Counts what it rasterises.
struct BoxFont final : GlyphSource {
    std::map<std::pair<char32_t, int>, int> rasterised;
    bool HasFont() const override { return true; }
    bool LineMetrics(int px, float& ascent, float& lineHeight) override {
        ascent = 0.8f * static_cast<float>(px);
        lineHeight = 1.2f * static_cast<float>(px);
        return true;
    }
    bool Rasterise(char32_t cp, int px, GlyphBitmap& out) override {
        ++rasterised[{cp, px}];
        out.advance = 0.6f * static_cast<float>(px);
        if (cp == U' ') return true;
        out.width = px / 2;
        out.height = static_cast<int>(0.7f * static_cast<float>(px));
        out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 255);
        out.left = 1;
        out.top = out.height;
        return true;
    }
};

glm::vec2 Lowest(const std::vector<UiVertex>& v) {
    glm::vec2 lo(1e9f);
    for (const UiVertex& x : v) lo = glm::min(lo, x.position);
    return lo;
}
glm::vec2 Highest(const std::vector<UiVertex>& v) {
    glm::vec2 hi(-1e9f);
    for (const UiVertex& x : v) hi = glm::max(hi, x.position);
    return hi;
}

TEST(TextGeometry, ACountUpRasterisesEachGlyphOnceWhateverTheFrames) {
    BoxFont font;
    GlyphAtlas atlas(font);
    Text text;
    text.fontSize = 100;
    std::vector<UiVertex> out;
    for (int percent = 0; percent <= 100; ++percent) {
        text.text = std::to_string(percent) + "% ACCURATE";
        out.clear();
        ASSERT_TRUE(BuildTextGeometry(text, {{-400, -60}, {800, 120}}, 1.0f, atlas, out));
    }
    // 0-9, '%', ' ', A C U R T E: 18 distinct glyphs, each once.
    EXPECT_EQ(atlas.RasterisedCount(), 18u);
    for (const auto& [glyph, count] : font.rasterised) EXPECT_EQ(count, 1) << static_cast<int>(glyph.first);
    EXPECT_EQ(out.size(), 12u * 6u) << "13 characters, one without ink";

    // The same text drawn at twice the screen scale is a new size: rasterised again, crisp.
    out.clear();
    BuildTextGeometry(text, {{-400, -60}, {800, 120}}, 2.0f, atlas, out);
    EXPECT_EQ(atlas.RasterisedCount(), 18u + 10u) << "the ten glyphs of the last text";
}

TEST(TextGeometry, AlignsEachLineAndCentresTheBlock) {
    BoxFont font;
    GlyphAtlas atlas(font);
    Text text;
    text.fontSize = 50;  // advance 30, box 25 × 35, ascent 40, line 60
    text.text = "ABCD";
    const UiRect area{{-200, -50}, {400, 100}};
    const struct {
        TextAlignment alignment;
        float left;
    } cases[] = {{TextAlignment::Left, -200 + 1},
                 {TextAlignment::Center, -60 + 1},
                 {TextAlignment::Right, 200 - 120 + 1}};
    for (const auto& c : cases) {
        text.alignment = c.alignment;
        std::vector<UiVertex> out;
        BuildTextGeometry(text, area, 1.0f, atlas, out);
        EXPECT_FLOAT_EQ(Lowest(out).x, c.left);
        // One line of 60 centred on y = 0: its top at 30, the baseline 40 below, the boxes 35 up from it.
        EXPECT_FLOAT_EQ(Highest(out).y, 30 - 40 + 35);
    }
    text.text = "AB\nCD";
    text.alignment = TextAlignment::Left;
    std::vector<UiVertex> out;
    BuildTextGeometry(text, area, 1.0f, atlas, out);
    EXPECT_EQ(out.size(), 4u * 6u);
    EXPECT_FLOAT_EQ(Highest(out).y, 60 - 40 + 35) << "two lines: the block's top moves up by half a line";
    EXPECT_FLOAT_EQ(Lowest(out).y, 60 - 40 - 60);
}

TEST(TextGeometry, TheOutlineIsLaidUnderTheGlyphsInItsColourAndFadesWithTheText) {
    BoxFont font;
    GlyphAtlas atlas(font);
    Text text;
    text.fontSize = 100;
    text.text = "AB";
    text.color = {1, 1, 1, 0.5f};
    text.SetOutline(0.3f, {0, 0, 0, 1});
    std::vector<UiVertex> out;
    BuildTextGeometry(text, {{-200, -60}, {400, 120}}, 1.0f, atlas, out);
    ASSERT_EQ(out.size(), 2u * 13u * 6u);
    // Every outline copy comes before the first glyph, in the outline colour faded with the text.
    for (std::size_t i = 0; i < 2u * 12u * 6u; ++i) EXPECT_EQ(out[i].color, (Color{0, 0, 0, 0.5f}));
    for (std::size_t i = 2u * 12u * 6u; i < out.size(); ++i) EXPECT_EQ(out[i].color, text.color);
    // The outline reaches 0.3 × a tenth of the size beyond the glyph.
    std::vector<UiVertex> glyphs(out.begin() + 2 * 12 * 6, out.end());
    EXPECT_NEAR(Lowest(glyphs).x - Lowest(out).x, 3.0f, 1e-3f);

    text.SetOutline(0.0f, {0, 0, 0, 1});
    out.clear();
    BuildTextGeometry(text, {{-200, -60}, {400, 120}}, 1.0f, atlas, out);
    EXPECT_EQ(out.size(), 2u * 6u) << "no outline at width 0";
}

TEST(GlyphAtlas, StartsAgainWhenFullAndKeepsServingGlyphs) {
    BoxFont font;
    GlyphAtlas atlas(font, 128);  // room for a handful of 40-pixel boxes
    for (char32_t c = U'A'; c <= U'Z'; ++c) ASSERT_NE(atlas.Find(c, 80), nullptr);
    EXPECT_GT(atlas.Resets(), 0);
    const auto* a = atlas.Find(U'A', 80);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->texels.w, 40);
    EXPECT_EQ(atlas.Texture()->GetPixel(a->texels.x, a->texels.y).a, 255);
    EXPECT_EQ(atlas.Find(U'A', 1000), nullptr) << "a glyph larger than the atlas is not drawn";
}

// Plain images are drawn from the atlas's solid point: it stays opaque white and apart from every glyph,
// from the start and after the atlas started again.
TEST(GlyphAtlas, KeepsASolidPointApartFromTheGlyphs) {
    BoxFont font;
    GlyphAtlas atlas(font, 128);
    std::vector<const GlyphAtlas::Glyph*> placed;
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        const int resets = atlas.Resets();
        const auto* glyph = atlas.Find(c, 40);
        ASSERT_NE(glyph, nullptr);
        if (atlas.Resets() != resets) placed.clear();
        placed.push_back(glyph);
        const glm::vec2 uv = atlas.SolidUv() * 128.0f;
        for (const auto* g : placed) {
            const IntRect& r = g->texels;
            const bool inside =
                uv.x + 2 > r.x && uv.x - 2 < r.x + r.w && uv.y + 2 > r.y && uv.y - 2 < r.y + r.h;
            EXPECT_FALSE(inside) << "glyph at " << r.x << "," << r.y;
        }
        for (const glm::vec2 d : {glm::vec2(-1, -1), glm::vec2(0, 0), glm::vec2(-1, 0), glm::vec2(0, -1)}) {
            const Color32 texel =
                atlas.Texture()->GetPixel(static_cast<int>(uv.x + d.x), static_cast<int>(uv.y + d.y));
            EXPECT_EQ(texel.a, 255);
            EXPECT_EQ(texel.r, 255);
        }
    }
    EXPECT_GT(atlas.Resets(), 0);
}

TEST(TextGeometry, DecodesUtf8AndReplacesBrokenBytes) {
    const struct {
        std::string text;
        std::u32string codepoints;
    } cases[] = {
        {"A%", U"A%"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},      // cut short
        {"\x80", U"\uFFFD"},      // a stray continuation byte
        {"\xE2(A", U"\uFFFD(A"},  // a broken sequence does not swallow what follows
    };
    for (const auto& c : cases) {
        std::u32string decoded;
        for (std::size_t i = 0; i < c.text.size();) decoded += NextCodepoint(c.text, i);
        EXPECT_EQ(decoded, c.codepoints) << c.text;
    }
}

}  // namespace
