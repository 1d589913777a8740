#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/loader/GameContent.h"
#include "content/loader/ImageFile.h"
#include "content/loader/LevelFile.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "play/loader/PenTemplateLoader.h"
#include "support/PngWriter.h"

namespace fs = std::filesystem;

namespace {

const fs::path assets = fs::path(QUILLORY_SOURCE_DIR) / "assets";

// Every shipped level loaded through the game's own path, with the sheet anchor somewhere off the origin
// and turned, as a scene might place it.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        anchor = &ctx.scene.CreateObject("paperTrans").transform();
        anchor->SetPosition({0.5f, 1.0f, -2.0f});
        anchor->SetEulerAngles({0, 30, 0});
        content = LoadGameContent(assets, *anchor, ctx.log, LoadPenTemplate);
    }

    // Sheet coordinates of a world point on the sheet: x right, y up the picture; z is the height above it.
    [[nodiscard]] glm::vec3 OnSheet(const glm::vec3& world) const {
        const glm::vec3 local = anchor->InverseTransformPoint(world);
        return {local.x, local.z, local.y};
    }

    engine::Context ctx;
    engine::LogCapture log{ctx.log};
    engine::Transform* anchor = nullptr;
    std::unique_ptr<GameContent> content;
};

engine::Color32 SampleAt(const engine::Texture& t, glm::vec2 sheet) {
    const int x = std::clamp(static_cast<int>((sheet.x / SheetSize + 0.5f) * static_cast<float>(t.Width())),
                             0, t.Width() - 1);
    const int y = std::clamp(static_cast<int>((sheet.y / SheetSize + 0.5f) * static_cast<float>(t.Height())),
                             0, t.Height() - 1);
    return t.GetPixel(x, y);
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST_F(ShippedContent, EveryLevelLoadsWithItsPathsOnTheSheetInItsOwnColours) {
    std::ifstream in(assets / "levels" / "catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    ASSERT_TRUE(content->errors.empty()) << content->errors.front();
    ASSERT_EQ(content->paths.LevelCount(), static_cast<int>(catalogue["levels"].size()));
    ASSERT_EQ(content->pictures.LevelPictures.size(), catalogue["levels"].size());
    EXPECT_EQ(content->levelOrder.order, catalogue["order"].get<std::vector<std::int32_t>>());

    for (int level = 0; level < content->paths.LevelCount(); ++level) {
        const auto data = content->levelFactory.GetLevelData(level);
        SCOPED_TRACE(content->levelNames[static_cast<std::size_t>(level)]);  // known once the file is read
        ASSERT_TRUE(data.LevelPaths);
        ASSERT_FALSE(data.LevelPaths->empty());
        const engine::Texture& colorful = *data.LevelPicture.ColorfulPicture->texture;
        for (const auto& sprite : {data.LevelPicture.ColorfulPicture, data.LevelPicture.GreyPicture,
                                   data.LevelPicture.TransparentPicture}) {
            ASSERT_TRUE(sprite && sprite->texture);
            EXPECT_EQ(sprite->texture->Width(), colorful.Width());
            EXPECT_EQ(sprite->texture->Height(), colorful.Height());
            EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
            EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.5f));
        }

        for (std::size_t k = 0; k < data.LevelPaths->size(); ++k) {
            const Quillory::Base::Path& path = (*data.LevelPaths)[k];
            const auto& table = content->colors.Datas;
            const auto entry = std::find_if(table.begin(), table.end(),
                                            [&](const auto& d) { return d.penColor == path.penColor; });
            ASSERT_NE(entry, table.end()) << "path " << k << " colour " << PenColorName(path.penColor);
            const engine::Color32 paint = engine::ToColor32(entry->inSideColor);

            ASSERT_FALSE(path.pathPositions.empty());
            int points = 0, onOwnColour = 0;
            for (const auto& stroke : path.pathPositions) {
                ASSERT_FALSE(stroke.empty()) << "path " << k;
                for (const glm::vec3& world : stroke) {
                    const glm::vec3 p = OnSheet(world);
                    ASSERT_LE(std::abs(p.x), SheetSize / 2) << "path " << k;
                    ASSERT_LE(std::abs(p.y), SheetSize / 2) << "path " << k;
                    ASSERT_NEAR(p.z, 0.0f, 1e-4f) << "path " << k;
                    ++points;
                    onOwnColour += Near(SampleAt(colorful, {p.x, p.y}), paint, 12) ? 1 : 0;
                }
            }
            // The pen runs inside the region it paints: the finished picture shows its colour under most
            // points (some cross outlines and details). Shipped paths score 83% or more; with the picture
            // flipped, several fall below 40%.
            EXPECT_GE(onOwnColour, points * 3 / 4)
                << "path " << k << " (" << PenColorName(path.penColor) << ")";
        }
    }
    EXPECT_FALSE(content->pens.Pen.empty());
    EXPECT_EQ(content->settings.drawMode, "DrawTogether");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

namespace {

// Small enough cells that sixty levels and more fit in a sheet no side of which passes 4096.
constexpr int cell = 192;
constexpr int margin = 8;

// Box-filtered copy of `source` into a cell-sized square at (x0, y0); `under`, when set, is blended beneath.
void Blit(const engine::Texture& source, engine::Texture& sheet, int x0, int y0,
          const engine::Color32* under = nullptr) {
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            const int sx0 = x * source.Width() / cell,
                      sx1 = std::max(sx0 + 1, (x + 1) * source.Width() / cell);
            const int sy0 = y * source.Height() / cell,
                      sy1 = std::max(sy0 + 1, (y + 1) * source.Height() / cell);
            float sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const engine::Color32 c = source.GetPixel(sx, sy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            const float n = static_cast<float>((sx1 - sx0) * (sy1 - sy0));
            float r = sum[0] / n, g = sum[1] / n, b = sum[2] / n;
            if (under) {
                const float a = sum[3] / n / 255.0f;
                r = r * a + under->r * (1 - a), g = g * a + under->g * (1 - a),
                b = b * a + under->b * (1 - a);
            }
            sheet.SetPixel(x0 + x, y0 + y,
                           {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                            static_cast<std::uint8_t>(b), 255});
        }
}

}  // namespace

// Writes test-output/content_contact_sheet.png: a row per level, top to bottom in catalogue order: the
// colourful picture, the grey one, the film over mid grey, and the grey one with the path points dotted in
// their paint colours. Everything goes through the loader (decode -> texture) and back out through SavePng.
TEST_F(ShippedContent, ContactSheetRoundTripsThroughPng) {
    ASSERT_TRUE(content->errors.empty());
    const int levels = content->paths.LevelCount();
    ASSERT_GT(levels, 0);
    // Rows of levels in blocks side by side, so the sheet stays within what a picture may measure.
    constexpr int rowsPerBlock = 20;
    constexpr int blockWidth = 4 * (cell + margin) + margin;
    const int blocks = (levels + rowsPerBlock - 1) / rowsPerBlock;
    engine::Texture sheet(blocks * blockWidth, std::min(levels, rowsPerBlock) * (cell + margin) + margin,
                          {255, 255, 255, 255});
    const engine::Color32 midGrey{128, 128, 128, 255};

    for (int level = 0; level < levels; ++level) {
        const auto data = content->levelFactory.GetLevelData(level);
        const int row = level % rowsPerBlock, block = level / rowsPerBlock;
        const int y0 = sheet.Height() - (row + 1) * (cell + margin);  // row 0 of the texture is the bottom
        const auto x0 = [block](int column) {
            return block * blockWidth + margin + column * (cell + margin);
        };
        Blit(*data.LevelPicture.ColorfulPicture->texture, sheet, x0(0), y0);
        Blit(*data.LevelPicture.GreyPicture->texture, sheet, x0(1), y0);
        Blit(*data.LevelPicture.TransparentPicture->texture, sheet, x0(2), y0, &midGrey);
        Blit(*data.LevelPicture.GreyPicture->texture, sheet, x0(3), y0);
        for (const auto& path : *data.LevelPaths) {
            const engine::Color32 paint =
                engine::ToColor32(content->colors.GetColorData(path.penColor).inSideColor);
            for (const auto& stroke : path.pathPositions)
                for (const glm::vec3& world : stroke) {
                    const glm::vec3 p = OnSheet(world);
                    const int px = x0(3) + static_cast<int>((p.x / SheetSize + 0.5f) * cell);
                    const int py = y0 + static_cast<int>((p.y / SheetSize + 0.5f) * cell);
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) sheet.SetPixel(px + dx, py + dy, paint);
                }
        }
    }

    const fs::path file = quillory_test::TestOutputPath("content_contact_sheet.png");
    ASSERT_TRUE(SavePng(sheet, file));
    std::string error;
    const engine::TexturePtr back = LoadPng(file, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Width(), sheet.Width());
    ASSERT_EQ(back->Height(), sheet.Height());
    EXPECT_TRUE(std::equal(sheet.Data(), sheet.Data() + sheet.SizeBytes(), back->Data()));
    std::cout << "contact sheet: " << file.string() << "\n";
}

// Row order survives the trip: a texture whose bottom row is red comes back with its bottom row red, and
// a PNG written top row first by another writer loads with that row at the top.
TEST(ImageFile, RowsKeepTheirPlaceBothWays) {
    engine::Texture t(3, 2, {0, 0, 255, 255});
    t.SetPixel(0, 0, {255, 0, 0, 255});
    t.SetPixel(2, 1, {0, 255, 0, 128});
    const fs::path file = quillory_test::TestOutputPath("image_rows.png");
    ASSERT_TRUE(SavePng(t, file));
    const engine::TexturePtr back = LoadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixel(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->GetPixel(2, 1), (engine::Color32{0, 255, 0, 128}));
    EXPECT_EQ(back->GetPixel(1, 1), (engine::Color32{0, 0, 255, 255}));

    const fs::path other = quillory_test::TestOutputPath("image_rows_other.png");
    ASSERT_TRUE(quillory_test::WritePng(t, other));
    const engine::TexturePtr viaOther = LoadPng(other);
    ASSERT_TRUE(viaOther);
    EXPECT_EQ(viaOther->GetPixel(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(viaOther->GetPixel(2, 1), (engine::Color32{0, 255, 0, 128}));
}

namespace {

// A carried pen finds the first path (by index) with a point within 0.5 of the spot below it, so every
// path needs somewhere a player can hold it that no earlier path claims.
// Every colour a pen can have is asked for somewhere in the levels.
TEST_F(ShippedContent, TheLevelsUseEveryPenColour) {
    std::set<PenColor> used;
    for (int level = 0; level < content->paths.LevelCount(); ++level)
        for (const auto& path : *content->paths.GetPath(level)) used.insert(path.penColor);
    for (int c = 1; c < PenColorCount; ++c)
        EXPECT_TRUE(used.count(static_cast<PenColor>(c)))
            << PenColorName(static_cast<PenColor>(c)) << " is never used";
    EXPECT_FALSE(used.count(PenColor::Transparent));
}

TEST_F(ShippedContent, EveryPathHasADropSpotNoEarlierPathClaims) {
    ASSERT_TRUE(content);
    for (int level = 0; level < content->paths.LevelCount(); ++level) {
        const auto paths = content->paths.GetPath(level);
        ASSERT_TRUE(paths) << content->levelNames[static_cast<std::size_t>(level)];
        for (std::size_t k = 1; k < paths->size(); ++k) {
            float best = 0;
            for (const auto& stroke : (*paths)[k].pathPositions)
                for (const glm::vec3& p : stroke) {
                    float clearance = 1e9f;
                    for (std::size_t j = 0; j < k; ++j)
                        for (const auto& other : (*paths)[j].pathPositions)
                            for (const glm::vec3& q : other)
                                clearance = std::min(clearance, glm::distance(p, q));
                    best = std::max(best, clearance);
                }
            EXPECT_GE(best, 0.6f) << content->levelNames[static_cast<std::size_t>(level)] << " path " << k;
        }
    }
}

}  // namespace
