/*
 * BuildTextGeometry lays text out in pixels, then divides by the scale to get back to the
 * element's units. Each line is walked twice per pass: LineWidth measures it for alignment, then
 * the drawing loop places its glyphs. Both decode with NextCodepoint and add the same kerning and
 * advances, so they must change together. Glyphs come from the atlas, which rasterises them on
 * first use.
 */
#include "engine/ui/TextGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

// Needs `i` inside the string. It moves on by at least one byte even for malformed input, so loops
// over a text end.
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char first = byte(i++);
    if (first < 0x80) return first;
    int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
    if (extra < 0 || first >= 0xF8) return 0xFFFD;
    // The mask keeps the lead byte's payload bits. For C3 A9 it leaves 3, and (3 << 6) | 0x29
    // gives 0xE9.
    char32_t cp = first & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte isn't consumed, so a '\n' after a cut-off character still ends its
        // line.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

int TextPixelSize(const Text& text, float scale) {
    // A 48 unit font at scale 1.5 gives 72. The limits also bound the glyph size asked of the
    // atlas.
    return std::clamp(static_cast<int>(std::lround(text.fontSize * scale)), 4, 512);
}

namespace {

// The width in pixels of the line of `s` that starts at `begin`; `end` is set to its '\n' or the end.
float LineWidth(const std::string& s, std::size_t begin, std::size_t& end, int px, GlyphAtlas& atlas) {
    float width = 0;
    char32_t previous = 0;
    std::size_t i = begin;
    while (i < s.size() && s[i] != '\n') {
        const char32_t cp = NextCodepoint(s, i);
        // Zero means no character yet, so the first one on a line gets no kerning.
        if (previous) width += atlas.Kerning(previous, cp, px);
        if (const auto* glyph = atlas.Find(cp, px)) width += glyph->advance;
        previous = cp;
    }
    end = i;
    return width;
}

}  // namespace

bool BuildTextGeometry(const Text& text, const UiRect& area, float scale, GlyphAtlas& atlas,
                       std::vector<UiVertex>& out) {
    if (!atlas.HasFont() || text.text.empty() || !(scale > 0)) return false;
    const int px = TextPixelSize(text, scale);
    float ascent = 0, lineHeight = 0;
    if (!atlas.LineMetrics(px, ascent, lineHeight)) return false;
    const std::string& s = text.text;
    const float step = lineHeight * text.lineSpacing;
    const int lines = 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    const glm::vec2 min = area.min * scale, max = area.Max() * scale;
    // Half the block's height above the area's middle. For two lines of height 20 with spacing 1
    // around y 50, top is 70; an ascent of 15 then puts the baselines at 55 and 35.
    const float top = (min.y + max.y) * 0.5f + (step * static_cast<float>(lines - 1) + lineHeight) * 0.5f;

    // Width 1 at 48 pixels gives 4.8 pixels. Outlines of 0.05 pixels or less skip their pass
    // altogether.
    const float outlinePx = std::max(0.0f, text.OutlineWidth()) * 0.1f * static_cast<float>(px);
    const bool outlined = outlinePx > 0.05f;
    const Color outline = text.OutlineColor();
    // Multiplied by the text's alpha, so fading the text fades its outline too.
    const Color outlineColor{outline.r, outline.g, outline.b, outline.a * text.color.a};
    const float texW = static_cast<float>(atlas.Texture()->Width());
    const float texH = static_cast<float>(atlas.Texture()->Height());

    const auto emit = [&](glm::vec2 pen, const GlyphAtlas::Glyph& g, glm::vec2 offset, const Color& c) {
        // The pen is on the baseline and `top` is measured up from it, so top minus height is the
        // glyph's lower edge, negative for a descender.
        const glm::vec2 p0 =
            (pen + glm::vec2(static_cast<float>(g.left), static_cast<float>(g.top - g.texels.h)) + offset) /
            scale;
        const glm::vec2 p1 =
            p0 + glm::vec2(static_cast<float>(g.texels.w), static_cast<float>(g.texels.h)) / scale;
        const glm::vec2 uv0(static_cast<float>(g.texels.x) / texW, static_cast<float>(g.texels.y) / texH);
        const glm::vec2 uv1(static_cast<float>(g.texels.x + g.texels.w) / texW,
                            static_cast<float>(g.texels.y + g.texels.h) / texH);
        const UiVertex a{p0, uv0, c}, b{{p0.x, p1.y}, {uv0.x, uv1.y}, c}, d{p1, uv1, c},
            e{{p1.x, p0.y}, {uv1.x, uv0.y}, c};
        for (const UiVertex& v : {a, b, d, a, d, e}) out.push_back(v);
    };

    // Outlines are laid under every glyph of the text, so no outline covers a neighbour's fill.
    constexpr int Directions = 12;
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        std::size_t begin = 0;
        for (int line = 0; line < lines; ++line) {
            std::size_t end = begin;
            const float width = LineWidth(s, begin, end, px, atlas);
            float x = text.alignment == TextAlignment::Left    ? min.x
                      : text.alignment == TextAlignment::Right ? max.x - width
                                                               : (min.x + max.x - width) * 0.5f;
            const glm::vec2 start(std::floor(x + 0.5f),
                                  std::floor(top - ascent - step * static_cast<float>(line) + 0.5f));
            float pen = 0;
            char32_t previous = 0;
            for (std::size_t i = begin; i < end;) {
                const char32_t cp = NextCodepoint(s, i);
                if (previous) pen += atlas.Kerning(previous, cp, px);
                previous = cp;
                const auto* glyph = atlas.Find(cp, px);
                // The kerning before a missing glyph has already been added, just as LineWidth
                // counts it.
                if (!glyph) continue;
                if (glyph->texels.w > 0) {
                    // Only the drawn position is rounded; the pen keeps its fraction, so errors
                    // don't add up. Advances of 7.4 draw at 0, 7, 15 and 22.
                    const glm::vec2 at = start + glm::vec2(std::round(pen), 0.0f);
                    if (pass == 0) {
                        // The outline is the glyph drawn in twelve directions, 30 degrees apart,
                        // on a circle of the outline's radius.
                        for (int k = 0; k < Directions; ++k) {
                            const float angle = glm::two_pi<float>() * static_cast<float>(k) / Directions;
                            emit(at, *glyph, outlinePx * glm::vec2(std::cos(angle), std::sin(angle)),
                                 outlineColor);
                        }
                    } else {
                        emit(at, *glyph, glm::vec2(0.0f), text.color);
                    }
                }
                pen += glyph->advance;
            }
            // Steps over the '\n'. After the last line this lies past the end, but the line count
            // stops the loop first.
            begin = end + 1;
        }
    }
    return true;
}

}  // namespace engine
