#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/loader/GameContent.h"
#include "content/loader/ImageFile.h"
#include "content/loader/LevelPictures.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "support/engine/PrefsTestFolder.h"

namespace fs = std::filesystem;
using quillory_test::ReadBytes;
using quillory_test::WriteBytes;

namespace {

constexpr engine::Color32 red{220, 30, 30, 255}, blue{30, 30, 220, 255}, grey{128, 128, 128, 255};

// A PNG of `w` x `h` texels of one colour.
std::string PngBytes(const fs::path& scratch, int w, int h, engine::Color32 fill) {
    EXPECT_TRUE(SavePng(engine::Texture(w, h, fill), scratch));
    return ReadBytes(scratch);
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The same PNG with its IHDR claiming another size (its CRC made to match): the header reads fine, the
// data is too short for it.
std::string WithHeaderSize(std::string png, std::uint32_t w, std::uint32_t h) {
    PutBigEndian(png, 16, w);
    PutBigEndian(png, 20, h);
    const auto* ihdr = reinterpret_cast<const Bytef*>(png.data() + 12);  // type and data
    PutBigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, ihdr, 17)));
    return png;
}

// An asset folder with one level, "a.json", whose three pictures are 8 x 8 files in levels/pics.
class LazyPictures : public ::testing::Test {
protected:
    void SetUp() override { WriteAssets(); }

    void WriteAssets() {
        const fs::path source = fs::path(QUILLORY_SOURCE_DIR) / "assets";
        WriteBytes(folder / "colors.json",
                   R"({"colors": [{"penColor": "Red", "inSide": [1, 0, 0, 1], "outSide": [0.5, 0, 0, 1]}]})");
        WriteBytes(folder / "game.json", ReadBytes(source / "game.json"));
        WriteBytes(folder / "pen.json", ReadBytes(source / "pen.json"));
        fs::create_directories(pics);
        WriteBytes(pics / "colorful.png", PngBytes(pics / "scratch.png", 8, 8, red));
        WriteBytes(pics / "grey.png", PngBytes(pics / "scratch.png", 8, 8, grey));
        WriteBytes(pics / "film.png", PngBytes(pics / "scratch.png", 8, 8, {255, 255, 255, 90}));
        WriteLevel("a.json", "pics/grey.png");
        WriteBytes(folder / "levels" / "catalogue.json", R"({"levels": ["a.json"], "order": [1]})");
    }

    void WriteLevel(const std::string& file, const std::string& greyPicture) {
        WriteBytes(folder / "levels" / file,
                   R"({"name": "A", "radius": 0.2, "pictures": {"colorful": "pics/colorful.png", "grey": ")" +
                       greyPicture + R"(", "transparent": "pics/film.png"},
                       "paths": [{"color": "Red", "strokes": [[[0, 0], [1, 1]]]}]})");
    }

    std::unique_ptr<GameContent> Load() {
        return LoadGameContent(folder.Path(), ctx.scene.CreateObject("paperTrans").transform(), ctx.log);
    }

    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    quillory_test::PrefsTestFolder folder;
    fs::path pics = folder / "levels/pics";
    engine::Context ctx;
    engine::LogCapture log{ctx.log};
};

}  // namespace

// Load reads only the headers: a picture replaced after the load shows up when the level is first asked for,
// and from then on the decoded entry is kept, even with the files gone.
TEST_F(LazyPictures, DecodedOnFirstRequestNotAtLoadAndKept) {
    const auto content = Load();
    ASSERT_TRUE(Errors().empty()) << quillory_test::Dump(log);
    ASSERT_EQ(content->pictures.LevelPictures.size(), 1u);
    EXPECT_TRUE(content->pictures.IsDeferred(0));
    EXPECT_FALSE(content->pictures.LevelPictures[0].ColorfulPicture);

    WriteBytes(pics / "colorful.png", PngBytes(pics / "scratch.png", 8, 8, blue));
    const Quillory::Base::LevelData level = content->levelOrder.GetLevelData(0);
    EXPECT_FALSE(content->pictures.IsDeferred(0));
    ASSERT_TRUE(level.LevelPicture.ColorfulPicture && level.LevelPicture.GreyPicture &&
                level.LevelPicture.TransparentPicture);
    const engine::Texture& colorful = *level.LevelPicture.ColorfulPicture->texture;
    EXPECT_EQ(colorful.Width(), 8);
    EXPECT_EQ(colorful.GetPixel(3, 3), blue);
    EXPECT_EQ(level.LevelPicture.GreyPicture->texture->GetPixel(3, 3), grey);
    EXPECT_EQ(level.LevelPicture.TransparentPicture->texture->GetPixel(3, 3).a, 90);

    fs::remove_all(pics);
    const Quillory::Base::LevelPicture again = content->pictures.GetLevelPicture(0);
    EXPECT_EQ(again.ColorfulPicture, level.LevelPicture.ColorfulPicture);
    EXPECT_EQ(again.TransparentPicture, level.LevelPicture.TransparentPicture);
    EXPECT_TRUE(Errors().empty()) << quillory_test::Dump(log);
}

// Told how many pixels the sheet covers on screen, the decoder keeps the three pictures halved as often as
// that allows, each texel the mean of the four it replaces, their pixels per unit halved alike; a level
// decoded before it was told keeps the files' size.
TEST_F(LazyPictures, PicturesAreHalvedDownToTheSheetsShownSize) {
    // Columns alternating red and blue: any halving shows as their mean.
    engine::Texture stripes(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) stripes.SetPixel(x, y, x % 2 ? blue : red);
    ASSERT_TRUE(SavePng(stripes, pics / "colorful.png"));
    const engine::Color32 mean{125, 30, 125, 255};
    struct Case {
        int shown, side;
    };
    for (const Case c :
         {Case{0, 8}, Case{9, 8}, Case{8, 8}, Case{5, 8}, Case{4, 4}, Case{3, 4}, Case{2, 2}, Case{1, 1}}) {
        SCOPED_TRACE("shown at " + std::to_string(c.shown));
        const auto content = Load();
        content->pictures.ShowSheetAt(c.shown);
        const Quillory::Base::LevelPicture picture = content->pictures.GetLevelPicture(0);
        ASSERT_TRUE(picture.ColorfulPicture && picture.GreyPicture && picture.TransparentPicture);
        for (const auto& sprite :
             {picture.ColorfulPicture, picture.GreyPicture, picture.TransparentPicture}) {
            EXPECT_EQ(sprite->texture->Width(), c.side);
            EXPECT_EQ(sprite->texture->Height(), c.side);
            EXPECT_FLOAT_EQ(sprite->pixelsPerUnit * 8.0f / static_cast<float>(c.side), 100.0f);
        }
        EXPECT_EQ(picture.ColorfulPicture->texture->GetPixel(0, 0), c.side == 8 ? red : mean);
        EXPECT_EQ(picture.GreyPicture->texture->GetPixel(c.side - 1, c.side - 1), grey);
        EXPECT_EQ(picture.TransparentPicture->texture->GetPixel(0, 0).a, 90);
    }
    const auto content = Load();
    const Quillory::Base::LevelPicture before = content->pictures.GetLevelPicture(0);
    content->pictures.ShowSheetAt(2);
    EXPECT_EQ(content->pictures.GetLevelPicture(0).ColorfulPicture, before.ColorfulPicture);
    EXPECT_EQ(before.ColorfulPicture->texture->Width(), 8);
    EXPECT_TRUE(Errors().empty()) << quillory_test::Dump(log);
}

// Halvings stop before the larger side drops below the shown size, and before the smaller side reaches 0.
TEST(PictureHalvings, StopAtTheShownSizeAndNeverEmptyASide) {
    struct Case {
        int width, height, shown, halvings;
    };
    for (const Case c : {Case{1024, 1024, 0, 0}, Case{1024, 1024, -5, 0}, Case{1024, 1024, 1024, 0},
                         Case{1024, 1024, 1023, 0}, Case{1024, 1024, 512, 1}, Case{1024, 1024, 375, 1},
                         Case{1024, 1024, 256, 2}, Case{1024, 512, 300, 1}, Case{512, 1024, 300, 1},
                         Case{8, 1, 1, 0}, Case{8, 2, 1, 1}})
        EXPECT_EQ(HalvingsToShownSide(c.width, c.height, c.shown), c.halvings)
            << c.width << " x " << c.height << " shown at " << c.shown;
}

// A picture that passed the checks when its level was read but cannot be decoded on first use: one error
// naming the level file, the field and the picture, and the empty picture, then and on later requests.
TEST_F(LazyPictures, APictureThatFailsToDecodeLaterGivesTheErrorAndTheEmptyPicture) {
    struct Case {
        std::string name;
        std::function<void()> beforeLoad, afterLoad;
        std::string problem;  // after "<picture> "
    };
    const std::string greyFile = (pics / "grey.png").string();
    const std::vector<Case> cases = {
        {"header claims more pixels than the data holds",
         [&] {
             WriteBytes(pics / "grey.png", WithHeaderSize(PngBytes(pics / "scratch.png", 4, 4, grey), 8, 8));
         },
         [] {}, "cannot be decoded (Not enough image data)"},
        {"removed after the load", [] {}, [&] { fs::remove(pics / "grey.png"); }, "is missing or unreadable"},
    };
    const std::string levelFile = (folder / "levels" / "a.json").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAssets();
        log.Clear();
        c.beforeLoad();
        const auto content = Load();
        ASSERT_TRUE(content->paths.GetPath(0));  // the level file read, the pictures' headers checked
        ASSERT_TRUE(Errors().empty()) << quillory_test::Dump(log);
        ASSERT_EQ(content->levelNames, std::vector<std::string>{"A"});
        c.afterLoad();

        const Quillory::Base::LevelPicture picture = content->pictures.GetLevelPicture(0);
        EXPECT_FALSE(picture.ColorfulPicture || picture.GreyPicture || picture.TransparentPicture);
        ASSERT_EQ(Errors().size(), 1u) << quillory_test::Dump(log);
        const std::string expected = levelFile + ": pictures.grey: " + greyFile + " " + c.problem;
        EXPECT_EQ(Errors()[0].rfind(expected, 0), 0u) << Errors()[0];

        EXPECT_FALSE(content->pictures.GetLevelPicture(0).ColorfulPicture);
        EXPECT_EQ(Errors().size(), 1u) << "reported once";
        // The level itself still plays: its paths are there.
        EXPECT_TRUE(content->levelOrder.GetLevelData(0).LevelPaths);
    }
}

// What the load still catches without decoding: the header's size and a file cut short anywhere; bytes after
// IEND do no harm.
TEST_F(LazyPictures, HeaderChecksCatchBadFilesWithoutDecoding) {
    const std::string whole = PngBytes(pics / "scratch.png", 8, 3, red);
    const std::size_t iend = whole.size() - 12;
    struct Case {
        std::string name;
        std::string bytes;
        std::optional<PngHeader> header;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"whole", whole, PngHeader{8, 3}, ""},
        {"bytes after IEND", whole + "trailing", PngHeader{8, 3}, ""},
        {"cut inside the data", whole.substr(0, 40), std::nullopt, "cannot be decoded (it is cut short)"},
        {"IEND missing", whole.substr(0, iend), std::nullopt, "cannot be decoded (it is cut short)"},
        {"too wide", WithHeaderSize(whole, 5000, 3), std::nullopt, "5000x3 pixels is outside 1..4096 a side"},
        {"not a PNG", "GIF89a and so on, long enough for a header", std::nullopt, "is not a PNG image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(pics / "probe.png", c.bytes);
        std::string error;
        const std::optional<PngHeader> header = ReadPngHeader(pics / "probe.png", &error);
        ASSERT_EQ(header.has_value(), c.header.has_value()) << error;
        if (header) {
            EXPECT_EQ(header->width, c.header->width);
            EXPECT_EQ(header->height, c.header->height);
        }
        EXPECT_EQ(error, c.error);
    }

    // When its level is read: the level with the bad file is left out with the error, and no picture of
    // either level is decoded.
    WriteBytes(pics / "cut.png", whole.substr(0, iend));
    WriteLevel("bad.json", "pics/cut.png");
    WriteBytes(folder / "levels" / "catalogue.json",
               R"({"levels": ["bad.json", "a.json"], "order": [2, 1]})");
    const auto content = Load();
    EXPECT_TRUE(Errors().empty()) << quillory_test::Dump(log);
    EXPECT_FALSE(content->levelOrder.GetLevelData(1).LevelPaths);
    ASSERT_EQ(Errors().size(), 1u) << quillory_test::Dump(log);
    EXPECT_EQ(Errors()[0], (folder / "levels" / "bad.json").string() +
                               ": pictures.grey: " + (pics / "cut.png").string() +
                               " cannot be decoded (it is cut short); level left out");
    EXPECT_TRUE(content->pictures.IsDeferred(0));
    EXPECT_TRUE(content->pictures.IsDeferred(1));
    EXPECT_TRUE(content->paths.GetPath(1));
    EXPECT_EQ(content->levelNames, (std::vector<std::string>{"", "A"}));
}

namespace {

// Damage the header walk cannot see is refused when the picture is decoded, with the reason; whatever the
// bytes, LoadPng gives a texture of the header's size or an error.
TEST_F(LazyPictures, DecodingRefusesDamagedDataWithTheReason) {
    const std::string whole = PngBytes(pics / "scratch.png", 8, 3, red);
    const std::size_t iend = whole.size() - 12;
    const auto flipped = [&](std::size_t at) {
        std::string bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        return bytes;
    };
    struct Case {
        std::string name;
        std::string bytes;
        std::string error;  // a fragment of it; empty for a good picture
    };
    const std::vector<Case> cases = {
        {"whole", whole, ""},
        {"data CRC wrong", flipped(iend - 1), "CRC"},
        {"header CRC wrong", flipped(29), "CRC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(pics / "probe.png", c.bytes);
        std::string error;
        const engine::TexturePtr texture = LoadPng(pics / "probe.png", &error);
        if (c.error.empty()) {
            ASSERT_TRUE(texture) << error;
            EXPECT_EQ(texture->Width(), 8);
            EXPECT_EQ(texture->GetPixel(2, 1), red);
        } else {
            EXPECT_FALSE(texture);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// A level's three pictures lie on one sheet: one of another size is refused when the level is read, naming
// it.
TEST_F(LazyPictures, PicturesOfOneLevelMustShareTheirSize) {
    WriteBytes(pics / "big.png", PngBytes(pics / "scratch.png", 16, 8, grey));
    WriteLevel("odd.json", "pics/big.png");
    WriteBytes(folder / "levels" / "catalogue.json",
               R"({"levels": ["odd.json", "a.json"], "order": [1, 2]})");
    const auto content = Load();
    EXPECT_FALSE(content->levelOrder.GetLevelData(0).LevelPaths);
    ASSERT_EQ(Errors().size(), 1u) << quillory_test::Dump(log);
    EXPECT_EQ(Errors()[0], (folder / "levels" / "odd.json").string() + ": pictures.grey: " +
                               (pics / "big.png").string() + " is 16x8 pixels, unlike pictures.colorful (" +
                               (pics / "colorful.png").string() + ", 8x8); level left out");
    EXPECT_TRUE(content->levelOrder.GetLevelData(1).LevelPaths);
    EXPECT_EQ(content->levelNames, (std::vector<std::string>{"", "A"}));
}

}  // namespace

namespace {

// Pictures found by fuzzing that crashed the earlier decoder: one passed the header walk, then failed with
// no reason given (a segfault); the other made it copy from a null pointer. Both are refused with a reason.
TEST_F(LazyPictures, PicturesThatCrashedTheEarlierDecoderAreRefused) {
    const std::vector<std::string> cases = {
        std::string(
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
            "\x10\x00\x00\x00\x00\x07\x4d\x8e\xbb\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\xff\xff\x5f\x20\x00"
            "\x00\x1f\x72\x00\x00\x13\x20\x04\x89\xa5\x1f\x76\x60\x00\x00\x00\x00\x49\x45\x4e\x44\xd9\xd9\xd9"
            "\xd9\xd9\x01\x03\x00\x00\x00\xd9\xae\x42\x60\x82",
            84),
        std::string(
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08"
            "\x08\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x49\x44\x41\x54\x78\x9c\x63\x37\x19\x0a\x00"
            "\x83\x8e\x53\x41\x97\xf4\x2b\x21\x04\xff\x1d\x1d\x1d\x1d\xff\x91\x49\x48\x44\x52\x00\x00\x00\x00"
            "\x49\x45\x4e\x44\x1c",
            77),
    };
    for (const std::string& bytes : cases) {
        WriteBytes(pics / "probe.png", bytes);
        std::string error;
        EXPECT_FALSE(LoadPng(pics / "probe.png", &error));
        EXPECT_NE(error.find("cannot be decoded"), std::string::npos) << error;
        error.clear();
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        EXPECT_FALSE(DecodePng({data, bytes.size()}, "probe", &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
