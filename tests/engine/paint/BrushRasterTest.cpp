#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/paint/BrushRaster.h"

// In the colour's own namespace, where gtest's printer looks for it.
namespace engine {
static void PrintTo(const Color32& c, std::ostream* os) {
    *os << "{" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << "}";
}
}  // namespace engine

using namespace engine;

namespace {

constexpr Color32 kPaper{30, 40, 50, 255};
constexpr Color32 kInk{250, 200, 10, 255};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

double DistanceToSegment(double px, double py, glm::vec2 a, glm::vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

// Bounding box of the texels that differ between two textures of one size.
IntRect ChangedTexels(const Texture& before, const Texture& after) {
    IntRect box;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (before.GetPixel(x, y) != after.GetPixel(x, y)) box = box.Union({x, y, 1, 1});
        }
    }
    return box;
}

// A texel after mixing ink into paper by `cover` in premultiplied alpha, unrounded.
struct Mix {
    double r, g, b, a;
};
Mix Expected(Color32 paper, Color32 ink, double cover) {
    const double inkWeight = ink.a * cover, paperWeight = paper.a * (1 - cover),
                 total = inkWeight + paperWeight;
    const auto channel = [&](double i, double p) {
        return total > 0 ? (i * inkWeight + p * paperWeight) / total : p;
    };
    return {channel(ink.r, paper.r), channel(ink.g, paper.g), channel(ink.b, paper.b), total};
}

// Checks every texel against the coverage its distance to the stroke gives: the brush colour exactly inside,
// paper exactly outside, the mix within one step between. Returns how many texels were partly covered.
int ExpectCoverage(const Texture& texture, const BrushStroke& stroke, Color32 paper) {
    int edge = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const double d = DistanceToSegment(x + 0.5, y + 0.5, stroke.from, stroke.to);
            const double cover = std::clamp(stroke.radius + 0.5 - d, 0.0, 1.0);
            const Color32 c = texture.GetPixel(x, y);
            bool ok;
            if (cover == 1.0) {
                ok = c == stroke.color;
            } else if (cover == 0.0) {
                ok = c == paper;
            } else {
                ++edge;
                const Mix m = Expected(paper, stroke.color, cover);
                ok = std::abs(c.r - m.r) <= 1 && std::abs(c.g - m.g) <= 1 && std::abs(c.b - m.b) <= 1 &&
                     std::abs(c.a - m.a) <= 1;
            }
            if (!ok) {
                ADD_FAILURE() << "texel " << x << "," << y << " at distance " << d << " is "
                              << ::testing::PrintToString(c);
                return edge;
            }
        }
    }
    return edge;
}

// Points along a looping, turning curve, each one `step` texels in a straight line from the one before.
std::vector<glm::vec2> WanderingPolyline(float step) {
    std::vector<glm::vec2> points;
    const auto curve = [](double s) {
        return glm::vec2(static_cast<float>(200 + 130 * std::cos(s) + 35 * std::cos(3.1 * s)),
                         static_cast<float>(150 + 95 * std::sin(1.3 * s) + 25 * std::sin(4.7 * s)));
    };
    points.push_back(curve(0));
    for (double s = 0; s < 9.0; s += 0.0005) {
        const glm::vec2 p = curve(s);
        const glm::vec2 d = p - points.back();
        if (std::sqrt(d.x * d.x + d.y * d.y) >= step) points.push_back(p);
    }
    return points;
}

struct GapCase {
    float step;
    float radius;
};

class BrushRasterGaps : public ::testing::TestWithParam<GapCase> {};

// One call per pen movement, whatever the movement: the stroke must be one solid band with no beads or gaps.
TEST_P(BrushRasterGaps, PolylineIsSolidWithinRadiusAndUntouchedBeyond) {
    const auto [step, radius] = GetParam();
    Texture texture(400, 300, kPaper);
    const std::vector<glm::vec2> points = WanderingPolyline(step);
    ASSERT_GE(points.size(), 3u);

    std::vector<double> nearest(static_cast<std::size_t>(texture.Width()) * texture.Height(),
                                std::numeric_limits<double>::infinity());
    for (std::size_t k = 1; k < points.size(); ++k) {
        const glm::vec2 a = points[k - 1], b = points[k];
        PaintCapsule(texture, {a, b, radius, kInk});
        const int reach = static_cast<int>(radius) + 3;
        const int xa = std::max(0, static_cast<int>(std::min(a.x, b.x)) - reach);
        const int xb = std::min(texture.Width() - 1, static_cast<int>(std::max(a.x, b.x)) + reach);
        const int ya = std::max(0, static_cast<int>(std::min(a.y, b.y)) - reach);
        const int yb = std::min(texture.Height() - 1, static_cast<int>(std::max(a.y, b.y)) + reach);
        for (int y = ya; y <= yb; ++y) {
            for (int x = xa; x <= xb; ++x) {
                double& d = nearest[static_cast<std::size_t>(y) * texture.Width() + x];
                d = std::min(d, DistanceToSegment(x + 0.5, y + 0.5, a, b));
            }
        }
    }

    int holes = 0, spills = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const double d = nearest[static_cast<std::size_t>(y) * texture.Width() + x];
            const Color32 c = texture.GetPixel(x, y);
            if (d <= radius - 1.0 && c != kInk) {
                if (holes++ == 0) ADD_FAILURE() << "hole at " << x << "," << y << " distance " << d;
            }
            if (d > radius + 1.5 && c != kPaper) {
                if (spills++ == 0) ADD_FAILURE() << "spill at " << x << "," << y << " distance " << d;
            }
        }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(spills, 0);
}

INSTANTIATE_TEST_SUITE_P(SegmentLengths, BrushRasterGaps,
                         ::testing::Values(GapCase{1, 20}, GapCase{7, 20}, GapCase{40, 20}, GapCase{80, 20},
                                           GapCase{300, 20}, GapCase{7, 2.5f}, GapCase{80, 2.5f}));

struct ShapeCase {
    glm::vec2 from, to;
    float radius;
};

class BrushRasterEdge : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BrushRasterEdge, InsideExactAndEdgeFollowsCoverage) {
    const BrushStroke stroke{GetParam().from, GetParam().to, GetParam().radius, kInk};
    Texture texture(128, 128, kPaper);
    PaintCapsule(texture, stroke);
    EXPECT_GT(ExpectCoverage(texture, stroke, kPaper), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BrushRasterEdge,
    ::testing::Values(ShapeCase{{60.3f, 50.7f}, {60.3f, 50.7f}, 12},      // disc
                      ShapeCase{{20.2f, 30.1f}, {90.7f, 70.4f}, 6},       // oblique
                      ShapeCase{{10.5f, 64.0f}, {110.5f, 64.0f}, 8.25f},  // level
                      ShapeCase{{64.0f, 100.0f}, {64.1f, 12.0f}, 3},      // near upright
                      ShapeCase{{30.0f, 30.0f}, {31.0f, 30.5f}, 0.3f}));  // thinner than a texel

struct ColourCase {
    Color32 paper, ink;
};

class BrushRasterAlpha : public ::testing::TestWithParam<ColourCase> {};

// Straight alpha on both sides: no dark fringe on clear texels, a translucent brush lays its own colour and
// alpha inside (also over texels that match it but for alpha), and a clear brush erases with a soft edge.
TEST_P(BrushRasterAlpha, EdgeMixesInPremultipliedAlpha) {
    const auto [paper, ink] = GetParam();
    const BrushStroke stroke{{32.2f, 31.6f}, {36.9f, 33.1f}, 10, ink};
    Texture texture(64, 64, paper);
    PaintCapsule(texture, stroke);
    EXPECT_GT(ExpectCoverage(texture, stroke, paper), 0);
}

INSTANTIATE_TEST_SUITE_P(Colours, BrushRasterAlpha,
                         ::testing::Values(ColourCase{{0, 0, 0, 0}, kInk},           // onto clear
                                           ColourCase{kPaper, {250, 200, 10, 128}},  // translucent
                                           ColourCase{{250, 200, 10, 255},
                                                      {250, 200, 10, 128}},     // alpha only
                                           ColourCase{kPaper, {0, 0, 0, 0}}));  // eraser

// Painting the same capsule again leaves the inside alone, grows nothing, and only moves edge texels towards
// ink.
TEST(BrushRaster, RepaintNeitherThickensNorOvershoots) {
    for (const Color32 ink : {kInk, Color32{250, 200, 10, 128}}) {
        SCOPED_TRACE(static_cast<int>(ink.a));
        Texture texture(96, 96, kPaper);
        const BrushStroke stroke{{20.3f, 25.8f}, {70.1f, 60.2f}, 9.5f, ink};
        const IntRect first = PaintCapsule(texture, stroke);
        const Texture once = texture;
        const IntRect second = PaintCapsule(texture, stroke);
        EXPECT_EQ(first, second);
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const Color32 a = once.GetPixel(x, y), b = texture.GetPixel(x, y);
                if (a == kPaper) {
                    EXPECT_EQ(b, kPaper) << "grew at " << x << "," << y;
                } else if (a == ink) {
                    EXPECT_EQ(b, ink) << "inside changed at " << x << "," << y;
                } else {
                    EXPECT_LE(std::abs(b.r - ink.r), std::abs(a.r - ink.r)) << x << "," << y;
                    EXPECT_GE(b.r, std::min(kPaper.r, ink.r));
                    EXPECT_LE(b.r, std::max(kPaper.r, ink.r));
                }
            }
        }
    }
}

class BrushRasterDirty : public ::testing::TestWithParam<BrushStroke> {};

// The rectangle returned and marked is the bounding box of exactly the texels that changed.
TEST_P(BrushRasterDirty, RectIsTheChangedTexels) {
    Texture texture(64, 48, kPaper);
    (void)texture.TakeDirty();
    const Texture before = texture;
    const IntRect rect = PaintCapsule(texture, GetParam());
    EXPECT_EQ(rect, ChangedTexels(before, texture));
    if (rect.Empty()) {
        EXPECT_TRUE(texture.DirtyRects().empty());
    } else {
        EXPECT_EQ(texture.DirtyRects(), std::vector<IntRect>{rect});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, BrushRasterDirty,
    ::testing::Values(BrushStroke{{30.4f, 20.6f}, {38.9f, 27.2f}, 6, kInk},     // inside
                      BrushStroke{{-5.0f, 10.0f}, {8.0f, 30.0f}, 7.5f, kInk},   // over the left edge
                      BrushStroke{{60.0f, 45.0f}, {70.0f, 52.0f}, 9, kInk},     // off the top-right corner
                      BrushStroke{{-50.0f, -3.0f}, {120.0f, 60.0f}, 4, kInk},   // right across
                      BrushStroke{{10.0f, 10.0f}, {10.0f, 10.0f}, 0.2f, kInk},  // a speck
                      BrushStroke{{-21.0f, 10.0f}, {-21.0f, 40.0f}, 20, kInk},  // just short of the left edge
                      BrushStroke{{20.0f, 70.0f}, {50.0f, 90.0f}, 15, kInk}));  // above the texture

// Nonsense input never writes out of bounds (run under the sanitizers) and never paints outside what it
// reports.
TEST(BrushRaster, InvalidInputPaintsNothing) {
    const BrushStroke invalid[] = {
        {{kNaN, 10}, {20, 20}, 5, kInk}, {{10, kNaN}, {20, 20}, 5, kInk},   {{10, 10}, {kNaN, 20}, 5, kInk},
        {{10, 10}, {20, kNaN}, 5, kInk}, {{10, 10}, {20, 20}, kNaN, kInk},  {{-kInf, 10}, {20, 20}, 5, kInk},
        {{10, 10}, {kInf, 20}, 5, kInk}, {{10, 10}, {20, 20}, kInf, kInk},  {{10, 10}, {20, 20}, 0, kInk},
        {{10, 10}, {20, 20}, -3, kInk},  {{10, 10}, {20, 20}, -kInf, kInk},
    };
    for (const BrushStroke& stroke : invalid) {
        Texture texture(64, 48, kPaper);
        (void)texture.TakeDirty();
        EXPECT_TRUE(PaintCapsule(texture, stroke).Empty());
        EXPECT_TRUE(texture.DirtyRects().empty());
        EXPECT_EQ(ChangedTexels(Texture(64, 48, kPaper), texture), IntRect{});
    }
}

TEST(BrushRaster, HugeInputStaysInBounds) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const BrushStroke huge[] = {
        {{-1e30f, 20}, {1e30f, 24}, 5, kInk},        {{kMax, kMax}, {-kMax, -kMax}, 3, kInk},
        {{kMax, -kMax}, {-kMax, kMax}, kMax, kInk},  {{1e9f, 1e9f}, {1e9f, 1e9f}, 1e7f, kInk},
        {{-3e7f, 10}, {-3e7f, 10}, 3e7f + 30, kInk}, {{1e-30f, 1e-30f}, {2e-30f, 1e-30f}, 1e-30f, kInk},
    };
    for (const BrushStroke& stroke : huge) {
        Texture texture(64, 48, kPaper);
        const Texture before = texture;
        const IntRect rect = PaintCapsule(texture, stroke);
        EXPECT_EQ(rect, rect.Intersect({0, 0, 64, 48}));
        const IntRect changed = ChangedTexels(before, texture);
        EXPECT_EQ(changed.Union(rect), rect);
    }

    Texture texture(64, 48, kPaper);
    EXPECT_EQ(PaintCapsule(texture, {{32, 24}, {32, 24}, 1e30f, kInk}), (IntRect{0, 0, 64, 48}));
    EXPECT_EQ(ChangedTexels(Texture(64, 48, kInk), texture), IntRect{});
}

// Row 0 is the bottom: a disc centred on texel (4, 2) lands in the third row of bytes, not the third from the
// top.
TEST(BrushRaster, DiscLandsOnItsTexels) {
    Texture texture(16, 8, kPaper);
    EXPECT_EQ(PaintCapsule(texture, {{4.5f, 2.5f}, {4.5f, 2.5f}, 1, kInk}), (IntRect{3, 1, 3, 3}));
    const auto bytesAt = [&](int x, int y) {
        Color32 c;
        std::memcpy(&c, texture.Data() + (static_cast<std::size_t>(y) * 16 + x) * 4, 4);
        return c;
    };
    EXPECT_EQ(bytesAt(4, 2), kInk);
    EXPECT_EQ(bytesAt(4, 5), kPaper);
    EXPECT_NE(bytesAt(5, 2), kInk);  // one texel out: half covered
    EXPECT_NE(bytesAt(5, 2), kPaper);
    EXPECT_EQ(bytesAt(6, 2), kPaper);

    EXPECT_EQ(PaintCapsule(texture, {{0.5f, 0.5f}, {0.5f, 0.5f}, 1, kInk}), (IntRect{0, 0, 2, 2}));
    EXPECT_EQ(bytesAt(0, 0), kInk);
    EXPECT_EQ(bytesAt(0, 7), kPaper);
}

}  // namespace
