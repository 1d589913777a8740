#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/paint/BrushRaster.h"
#include "support/PngWriter.h"

// The brush's exact output on a small fixture, texel for texel and call for call, kept in a file. The other
// brush tests allow a step of rounding; this one catches any change at all in what is painted, so a faster
// painter must paint the same bytes. After a deliberate change, rewrite the file with
// QUILLORY_WRITE_BRUSH_REFERENCE=1 and look at the pictures it leaves in test-output/.

namespace quillory_test {
namespace {

using engine::BrushStroke;
using engine::Color32;
using engine::IntRect;
using engine::Texture;

const std::filesystem::path kReferenceFile =
    std::filesystem::path(QUILLORY_SOURCE_DIR) / "tests/engine/paint/data/brush_reference.bin";

constexpr Color32 kPaper{245, 240, 228, 255};
constexpr Color32 kInk{40, 90, 200, 255};
constexpr Color32 kWash{220, 60, 30, 128};
constexpr Color32 kEraser{0, 0, 0, 0};

// Points a pen could take, from a fixed integer sequence in 1/64 texel steps: exact floats, the same on
// every platform and library, unlike a curve through sin and cos.
std::vector<glm::vec2> Wander(std::uint32_t seed, glm::vec2 start, int count, int stepRange, glm::vec2 lo,
                              glm::vec2 hi) {
    std::vector<glm::vec2> points{start};
    std::uint32_t state = seed;
    const auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(2 * range + 1)) - range;
    };
    for (int i = 1; i < count; ++i) {
        glm::vec2 p = points.back() + glm::vec2(next(stepRange), next(stepRange)) / 64.0f;
        p.x = p.x < lo.x ? lo.x : (p.x > hi.x ? hi.x : p.x);
        p.y = p.y < lo.y ? lo.y : (p.y > hi.y ? hi.y : p.y);
        points.push_back(p);
    }
    return points;
}

struct Sheet {
    Texture texture;
    std::vector<IntRect> rects;  // what each call returned, in order
};

void PaintLine(Sheet& sheet, const std::vector<glm::vec2>& points, float radius, Color32 color) {
    for (std::size_t i = 1; i < points.size(); ++i)
        sheet.rects.push_back(engine::PaintCapsule(sheet.texture, {points[i - 1], points[i], radius, color}));
}

void Paint(Sheet& sheet, const BrushStroke& stroke) {
    sheet.rects.push_back(engine::PaintCapsule(sheet.texture, stroke));
}

// Every kind of work the brush does: short and long segments over paint and paper, the game's large brush,
// translucent and clear brushes, discs, specks and strokes that leave the sheet on each side.
Sheet PaperSheet() {
    Sheet sheet{Texture(128, 96, kPaper), {}};
    PaintLine(sheet, Wander(7u, {40.0f, 50.0f}, 60, 320, {-4.0f, -4.0f}, {132.0f, 100.0f}), 6.0f, kInk);
    PaintLine(sheet, Wander(11u, {90.0f, 30.0f}, 12, 2600, {-30.0f, -30.0f}, {160.0f, 130.0f}), 20.0f, kInk);
    PaintLine(sheet, Wander(13u, {64.0f, 48.0f}, 30, 900, {0.0f, 0.0f}, {128.0f, 96.0f}), 9.5f, kWash);
    PaintLine(sheet, Wander(17u, {20.0f, 80.0f}, 25, 400, {0.0f, 0.0f}, {128.0f, 96.0f}), 5.0f, kEraser);
    PaintLine(sheet, Wander(19u, {100.0f, 70.0f}, 40, 120, {0.0f, 0.0f}, {128.0f, 96.0f}), 1.25f, kInk);
    // The same stroke once more: edges move on towards the ink, the inside stays.
    PaintLine(sheet, Wander(7u, {40.0f, 50.0f}, 60, 320, {-4.0f, -4.0f}, {132.0f, 100.0f}), 6.0f, kInk);
    for (const BrushStroke& stroke : {
             BrushStroke{{3.3f, 40.6f}, {3.3f, 40.6f}, 12.0f, kInk},       // disc over the left edge
             BrushStroke{{10.0f, 93.5f}, {120.0f, 94.25f}, 4.0f, kWash},   // level, over the top
             BrushStroke{{126.0f, 5.0f}, {126.1f, 90.0f}, 3.0f, kInk},     // near upright, at the right
             BrushStroke{{30.0f, 10.0f}, {31.0f, 10.5f}, 0.3f, kInk},      // thinner than a texel
             BrushStroke{{-40.0f, -10.0f}, {170.0f, 20.0f}, 7.75f, kInk},  // right across, over the bottom
             BrushStroke{{64.5f, 48.5f}, {64.5f, 48.5f}, 0.5f, kWash},     // a speck
             BrushStroke{{200.0f, 40.0f}, {210.0f, 60.0f}, 10.0f, kInk},   // off the sheet
         }) {
        Paint(sheet, stroke);
    }
    return sheet;
}

// Onto clear texels: no dark fringe, and a translucent brush over a clear one.
Sheet ClearSheet() {
    Sheet sheet{Texture(48, 32, kEraser), {}};
    PaintLine(sheet, Wander(23u, {10.0f, 10.0f}, 20, 500, {0.0f, 0.0f}, {48.0f, 32.0f}), 4.5f, kInk);
    PaintLine(sheet, Wander(29u, {30.0f, 20.0f}, 15, 700, {0.0f, 0.0f}, {48.0f, 32.0f}), 6.0f, kWash);
    Paint(sheet, {{24.0f, 16.0f}, {40.0f, 6.0f}, 3.5f, kEraser});
    return sheet;
}

// The file: per sheet, the number of calls, each call's rectangle as four 32-bit ints, then the texels.
void Append(std::string& out, const Sheet& sheet) {
    const auto put = [&out](std::int32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(static_cast<std::int32_t>(sheet.rects.size()));
    for (const IntRect& r : sheet.rects) {
        for (const int v : {r.x, r.y, r.w, r.h}) put(v);
    }
    out.append(reinterpret_cast<const char*>(sheet.texture.Data()), sheet.texture.SizeBytes());
}

// Reads one sheet's share back in the shape of `like`; false when the file is short.
bool Read(const std::string& in, std::size_t& at, const Sheet& like, Sheet& out) {
    const auto get = [&](std::int32_t& v) {
        if (at + sizeof v > in.size()) return false;
        std::memcpy(&v, in.data() + at, sizeof v);
        at += sizeof v;
        return true;
    };
    std::int32_t count = 0;
    if (!get(count) || count != static_cast<std::int32_t>(like.rects.size())) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t v[4];
        for (std::int32_t& x : v) {
            if (!get(x)) return false;
        }
        out.rects.push_back({v[0], v[1], v[2], v[3]});
    }
    const std::size_t bytes = like.texture.SizeBytes();
    if (at + bytes > in.size()) return false;
    auto rows = out.texture.WriteAll();
    for (int y = 0; y < like.texture.Height(); ++y) {
        std::memcpy(rows.Row(y).data(), in.data() + at, rows.Row(y).size());
        at += rows.Row(y).size();
    }
    return true;
}

void ExpectSameTexels(const Texture& painted, const Texture& reference, const std::string& name) {
    int differing = 0;
    for (int y = 0; y < painted.Height(); ++y) {
        for (int x = 0; x < painted.Width(); ++x) {
            const Color32 a = painted.GetPixel(x, y), b = reference.GetPixel(x, y);
            if (a != b && differing++ == 0) {
                ADD_FAILURE() << name << ": first difference at texel " << x << "," << y << ": painted {"
                              << +a.r << ", " << +a.g << ", " << +a.b << ", " << +a.a << "}, reference {"
                              << +b.r << ", " << +b.g << ", " << +b.b << ", " << +b.a << "}";
            }
        }
    }
    EXPECT_EQ(differing, 0) << name << " texels differ from the reference";
    if (differing > 0) {
        (void)WritePng(painted, TestOutputPath("brush-" + name + "-painted.png"));
        (void)WritePng(reference, TestOutputPath("brush-" + name + "-reference.png"));
    }
}

TEST(BrushReference, PaintsTheSameTexelsAndRectanglesAsTheReference) {
    const Sheet sheets[] = {PaperSheet(), ClearSheet()};
    const char* const names[] = {"paper", "clear"};

    if (std::getenv("QUILLORY_WRITE_BRUSH_REFERENCE") != nullptr) {
        std::string out;
        for (const Sheet& sheet : sheets) Append(out, sheet);
        std::filesystem::create_directories(kReferenceFile.parent_path());
        std::ofstream(kReferenceFile, std::ios::binary)
            .write(out.data(), static_cast<std::streamsize>(out.size()));
        for (int i = 0; i < 2; ++i)
            (void)WritePng(sheets[i].texture, TestOutputPath(std::string("brush-") + names[i] + ".png"));
        GTEST_SKIP() << "wrote " << kReferenceFile;
    }

    std::ifstream file(kReferenceFile, std::ios::binary);
    ASSERT_TRUE(file) << "no reference at " << kReferenceFile;
    const std::string in{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::size_t at = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        const Sheet& painted = sheets[i];
        Sheet reference{Texture(painted.texture.Width(), painted.texture.Height()), {}};
        ASSERT_TRUE(Read(in, at, painted, reference)) << "reference file too short or of another fixture";
        for (std::size_t k = 0; k < painted.rects.size(); ++k) {
            EXPECT_EQ(painted.rects[k], reference.rects[k]) << "call " << k;
        }
        ExpectSameTexels(painted.texture, reference.texture, names[i]);
    }
    EXPECT_EQ(at, in.size()) << "reference file longer than the fixture";
}

}  // namespace
}  // namespace quillory_test
