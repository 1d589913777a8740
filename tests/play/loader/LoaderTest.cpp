/*
 * Loads complete asset folders through `LoadGameContent` and checks what comes out, down to the
 * wording of the error lines. The fixture writes a small valid folder, a test then replaces the
 * files it wants to spoil and calls `Load`. Loading reads the side files and the catalogue, while
 * a level's file is read when `GetLevelData` first asks for it. Errors about the catalogue,
 * colours, settings and pen are therefore expected right after `Load`, and errors about a level's
 * content after asking for that level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/loader/GameContent.h"
#include "content/loader/ImageFile.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "play/loader/PenTemplateLoader.h"
#include "support/engine/PrefsTestFolder.h"

namespace fs = std::filesystem;
using quillory_test::ReadBytes;
using quillory_test::WriteBytes;

namespace {

// One PNG serves all three fields. The paths are relative to the levels folder, where the level
// files lie.
const std::string picturesOf =
    R"("pictures": {"colorful": "pics/a.png", "grey": "pics/a.png", "transparent": "pics/a.png"})";

// Pastes its arguments into the JSON as they are: `paths` has to be a JSON value, `pictures` a
// complete "pictures" field without outer braces. That lets a case pass text that is deliberately
// malformed.
std::string Level(const std::string& name, const std::string& paths,
                  const std::string& pictures = picturesOf) {
    return R"({"name": ")" + name + R"(", "radius": 0.2, )" + pictures + R"(, "paths": )" + paths + "}";
}

// One Red path with a single stroke and one Blue path with two. `PathsLieOnTheSheetUnderItsAnchor`
// repeats these coordinates, so change both together.
const std::string goodPaths = R"([{"color": "Red", "strokes": [[[0, 0], [1, 1]]]},
                                  {"color": "Blue", "strokes": [[[-1, 2], [-1, 1]], [[2, -2], [2.5, -2.5]]]}])";

// A small asset folder: a three-colour table, the shipped pen and settings, one good level, and whatever a
// case writes next to it.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path source = fs::path(QUILLORY_SOURCE_DIR) / "assets";
        // Holds three of the colour names the loader knows, so that a level can name a known
        // colour, such as GreenBlue, which this table lacks.
        WriteBytes(folder / "colors.json", R"({"colors": [
            {"penColor": "Red",    "inSide": [1, 0, 0, 1], "outSide": [0.5, 0, 0, 1]},
            {"penColor": "Blue",   "inSide": [0, 0, 1, 1], "outSide": [0, 0, 0.5, 1]},
            {"penColor": "Yellow", "inSide": [1, 1, 0, 1], "outSide": [0.5, 0.5, 0, 1]}]})");
        // Copies of the shipped files, so that a test can spoil them without touching the source
        // folder.
        WriteBytes(folder / "game.json", ReadBytes(source / "game.json"));
        WriteBytes(folder / "pen.json", ReadBytes(source / "pen.json"));
        fs::create_directories(folder / "levels" / "pics");
        engine::Texture picture(8, 8, {200, 100, 50, 255});
        ASSERT_TRUE(SavePng(picture, folder / "levels" / "pics" / "a.png"));
        WriteLevel("good.json", Level("Good", goodPaths));
        anchor = &ctx.scene.CreateObject("paperTrans").transform();
        // Away from the origin on all three axes, so that a point not placed relative to the
        // anchor would show.
        anchor->SetPosition({1, 0.5f, 2});
    }

    void WriteLevel(const std::string& file, const std::string& text) {
        WriteBytes(folder / "levels" / file, text);
    }
    void WriteCatalogue(const std::string& text) { WriteLevel("catalogue.json", text); }

    // Reads the folder afresh on each call, which lets a test rewrite a file and load again in a
    // loop.
    std::unique_ptr<GameContent> Load() {
        return LoadGameContent(folder.Path(), *anchor, ctx.log, LoadPenTemplate);
    }

    // The one error line containing `fragment`, or a note listing what was logged instead.
    [[nodiscard]] std::string ErrorWith(const std::string& fragment) const {
        std::string all;
        for (const auto& line : log.Lines()) {
            // The first match in log order is returned, so tests that load repeatedly clear the
            // log between loads.
            if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos)
                return line.text;
            all += "\n  " + line.text;
        }
        // Returned in place of an empty string so that a failed comparison prints what was logged,
        // at whatever level.
        return "no error with \"" + fragment + "\"; logged:" + all;
    }

    quillory_test::PrefsTestFolder folder;
    engine::Context ctx;
    // Declared after `ctx`, whose log it listens to, and so destroyed before it.
    engine::LogCapture log{ctx.log};
    engine::Transform* anchor = nullptr;
};

struct BadLevel {
    std::string name;
    std::string text;     // bad.json
    std::string problem;  // what the error must say after "bad.json: "
};

}  // namespace

// Start-up reads the catalogue alone; each bad level file is met when its level first comes up, and is left
// out then with one error naming the file and the field. The good level still plays, and the bad one is not
// read again.
TEST_F(LoaderTest, BadLevelsAreLeftOutWithAnErrorNamingFileAndField) {
    const std::string pics = (folder / "levels" / "pics").string();
    // The three picture files written here each fail at a different stage: this one is no PNG at
    // all, the next states an impossible size, and the last one stops before its pixels.
    WriteBytes(folder / "levels" / "pics" / "text.png", "just some text, not a picture");
    // A valid PNG signature and IHDR claiming 100000 x 100000 pixels, and nothing behind them.
    WriteBytes(
        folder / "levels" / "pics" / "huge.png",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0\0\0\0\0", 33));
    // A real PNG cut short after its header.
    WriteBytes(folder / "levels" / "pics" / "cut.png",
               ReadBytes(folder / "levels" / "pics" / "a.png").substr(0, 40));
    // Swaps the grey picture alone, so the error has to name pictures.grey and not one of the
    // other two.
    const auto withGrey = [](const std::string& grey) {
        return R"("pictures": {"colorful": "pics/a.png", "grey": ")" + grey +
               R"(", "transparent": "pics/a.png"})";
    };
    // A path with nothing wrong in it, leaving the picture as the sole reason to refuse the level.
    const std::string redStroke = R"([{"color": "Red", "strokes": [[[0, 0], [1, 0]]]}])";
    // Content far beyond anything authored: the limits name the field and the limit.
    const auto points = [](int n) {
        // Alternates between two places so that neighbouring points differ: three points give
        // [[0,0],[1,0],[0,0]]. A count of 1 gives a stroke that would be refused as too short, so
        // the cases using it also show that the limits are checked first.
        std::string stroke = "[";
        for (int i = 0; i < n; ++i) stroke += i % 2 ? ",[1,0]" : (i ? ",[0,0]" : "[0,0]");
        return stroke + "]";
    };
    // Used to reach the limits exactly. In the last case the first two paths hold 2 and 3 strokes
    // of 20000 points, which is 100000 and still allowed, so the single point in the third path is
    // the one refused.
    const auto repeat = [](const std::string& item, int n) {
        std::string list = "[";
        for (int i = 0; i < n; ++i) list += (i ? "," : "") + item;
        return list + "]";
    };
    const auto redPath = [](const std::string& strokes) {
        return R"({"color": "Red", "strokes": )" + strokes + "}";
    };

    // One error is reported per level, so the first problem met wins and the order of the checks
    // shows in the table. Name and radius come before pictures, which is why the radius cases can
    // leave out the rest; a missing "pictures" is reported even though "paths" is empty. Values
    // are checked as floats: 3e38 still fits in one and fails the range check, while -1e300 does
    // not fit and is refused as not finite.
    const std::vector<BadLevel> cases = {
        {"garbage", "{ this is not json", "malformed JSON"},
        {"not an object", "[1, 2]", "(document): is not an object"},
        {"radius of the wrong type", R"({"name": "x", "radius": "big"})", "radius: is not a number"},
        {"radius zero", R"({"name": "x", "radius": 0})", "radius: is 0, outside 0.01..3"},
        {"radius wider than the sheet", R"({"name": "x", "radius": 3e38})",
         "radius: is 3e+38, outside 0.01..3"},
        {"radius below a float's least normal", R"({"name": "x", "radius": 1e-40})",
         "radius: is 9.99995e-41, outside 0.01..3"},
        {"name missing", R"({"radius": 1})", "name: is missing"},
        {"paths not an array", Level("x", R"({"a": 1})"), "paths: is not an array"},
        {"no paths", Level("x", "[]"), "paths: has no paths"},
        {"colour missing", Level("x", R"([{"strokes": [[[0, 0]]]}])"), "paths[0].color: is missing"},
        {"unknown colour", Level("x", R"([{"color": "Mauve", "strokes": [[[0, 0]]]}])"),
         "paths[0].color: unknown colour \"Mauve\""},
        {"colour not in the table",
         Level("x",
               R"([{"color": "Red", "strokes": [[[0, 0], [1, 0]]]},
                   {"color": "GreenBlue", "strokes": [[[0, 0], [1, 0]]]}])"),
         "paths[1].color: \"GreenBlue\" is not in the colour table"},
        {"path without strokes", Level("x", R"([{"color": "Red", "strokes": []}])"),
         "paths[0].strokes: has no strokes"},
        {"stroke without points", Level("x", R"([{"color": "Red", "strokes": [[[0, 0], [1, 0]], []]}])"),
         "paths[0].strokes[1]: has no points"},
        {"point of three numbers", Level("x", R"([{"color": "Red", "strokes": [[[0, 0, 0]]]}])"),
         "paths[0].strokes[0][0]: is not a point [x, y]"},
        {"point of strings", Level("x", R"([{"color": "Red", "strokes": [[["0", 0]]]}])"),
         "paths[0].strokes[0][0][0]: is not a number"},
        {"NaN point", Level("x", R"([{"color": "Red", "strokes": [[[NaN, 0]]]}])"), "malformed JSON"},
        {"1e999 point", Level("x", R"([{"color": "Red", "strokes": [[[1e999, 0]]]}])"), "malformed JSON"},
        {"point beyond a float", Level("x", R"([{"color": "Red", "strokes": [[[0, -1e300]]]}])"),
         "paths[0].strokes[0][0][1]: is not a finite number"},
        // Levels no pen could finish: a point off the sheet, or a stroke that goes nowhere.
        {"point off the sheet", Level("x", "[" + redPath("[[[0, 0], [50, 0]]]") + "]"),
         "paths[0].strokes[0][1][0]: is 50, outside -3..3"},
        {"point far off the sheet", Level("x", "[" + redPath("[[[0, 0], [1, -1e20]]]") + "]"),
         "paths[0].strokes[0][1][1]: is -1e+20, outside -3..3"},
        {"point at the float's end",
         Level("x", "[" + redPath("[[[0, 0], [1, 1]], [[-3e38, 0], [1, 1]]]") + "]"),
         "paths[0].strokes[1][0][0]: is -3e+38, outside -3..3"},
        {"point just past the edge", Level("x", "[" + redPath("[[[3, -3], [0, 3.001]]]") + "]"),
         "paths[0].strokes[0][1][1]: is 3.001, outside -3..3"},
        {"stroke of one point", Level("x", "[" + redPath("[[[0, 0], [1, 1]], [[1, 1]]]") + "]"),
         "paths[0].strokes[1]: needs at least two distinct points"},
        {"stroke of one place", Level("x", "[" + redPath("[[[0.5, 0.5], [0.5, 0.5], [0.5, 0.5]]]") + "]"),
         "paths[0].strokes[0]: needs at least two distinct points"},
        {"pictures missing", R"({"name": "x", "radius": 1, "paths": []})", "pictures: is missing"},
        {"picture file missing", Level("x", redStroke, withGrey("pics/none.png")),
         "pictures.grey: " + pics + "/none.png is missing or unreadable"},
        {"text file named .png", Level("x", redStroke, withGrey("pics/text.png")),
         "pictures.grey: " + pics + "/text.png is not a PNG image"},
        {"absurdly large picture", Level("x", redStroke, withGrey("pics/huge.png")),
         "pictures.grey: " + pics + "/huge.png 100000x100000 pixels is outside 1..4096 a side"},
        {"truncated picture", Level("x", redStroke, withGrey("pics/cut.png")),
         "pictures.grey: " + pics + "/cut.png cannot be decoded"},
        {"picture outside the levels", Level("x", redStroke, withGrey("../../secret.png")),
         "pictures.grey: \"../../secret.png\" is not a file name inside the level's folder"},
        {"picture at an absolute path", Level("x", redStroke, withGrey("/etc/passwd")),
         "pictures.grey: \"/etc/passwd\" is not a file name inside the level's folder"},
        {"too many points in a stroke", Level("x", "[" + redPath("[" + points(20001) + "]") + "]"),
         "paths[0].strokes[0]: has 20001 points, over the limit of 20000"},
        {"too many strokes in a path", Level("x", "[" + redPath(repeat(points(1), 65)) + "]"),
         "paths[0].strokes: has 65 strokes, over the limit of 64"},
        {"too many paths", Level("x", repeat(redPath("[" + points(1) + "]"), 65)),
         "paths: has 65 paths, over the limit of 64"},
        {"too many points in all",
         Level("x", "[" + redPath("[" + points(20000) + "," + points(20000) + "]") + "," +
                        redPath(repeat(points(20000), 3) + "") + "," + redPath("[" + points(1) + "]") + "]"),
         "paths[2].strokes[0]: brings the level to 100001 points, over the limit of 100000"},
    };
    // The order counts from 1, so [2, 1] plays good.json first and bad.json second.
    WriteCatalogue(R"({"levels": ["bad.json", "good.json"], "order": [2, 1]})");
    const std::string badFile = (folder / "levels" / "bad.json").string();
    for (const BadLevel& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        WriteLevel("bad.json", c.text);
        const auto content = Load();
        // Nothing is reported yet although bad.json is already spoiled, because loading has not
        // opened it.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << ErrorWith(badFile);
        EXPECT_EQ(content->levelOrder.order, (std::vector<std::int32_t>{2, 1}));

        // The argument is a position in the order: 0 leads to entry 2, the good level. It is asked
        // for first, to show that a broken neighbour does not affect it.
        const auto level = content->levelOrder.GetLevelData(0);
        ASSERT_TRUE(level.LevelPaths);
        EXPECT_EQ(level.LevelPaths->size(), 2u);
        EXPECT_TRUE(level.LevelPicture.GreyPicture);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << ErrorWith(badFile);

        const auto bad = content->levelOrder.GetLevelData(1);
        EXPECT_FALSE(bad.LevelPaths);
        EXPECT_FALSE(bad.LevelPicture.GreyPicture);
        const std::string error = ErrorWith(badFile);
        // A search for the last match that may start no later than 0 is a "starts with" test, so
        // the file path must open the line with the problem right behind it.
        EXPECT_EQ(error.rfind(badFile + ": " + c.problem, 0), 0u) << error;
        EXPECT_NE(error.find("; level left out"), std::string::npos) << error;
        // Still one after the level has been refused: neither a second problem nor the missing
        // pictures add a line of their own.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        // This index counts catalogue entries from 0, so it means bad.json, which the order calls
        // 1.
        EXPECT_TRUE(content->paths.IsLeftOut(0));
        // Names come from the level files as they are read. The left-out level keeps its place
        // with an empty name, so the indices of the others do not move.
        EXPECT_EQ(content->levelNames, (std::vector<std::string>{"", "Good"}));

        // Asked for again, it says only that it was left out.
        log.Clear();
        EXPECT_FALSE(content->levelOrder.GetLevelData(1).LevelPaths);
        // The wording differs from the first error, which shows that the file was not parsed a
        // second time.
        EXPECT_EQ(ErrorWith("level path at 0"), "level path at 0 was left out: Replace return null");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

// Order entries are renumbered past left-out catalogue entries; out-of-range and non-numeric entries are
// dropped. A level whose file turns out broken when it comes up leaves the order then.
TEST_F(LoaderTest, OrderIsRenumberedAndBadEntriesDropped) {
    WriteLevel("other.json", Level("Other", R"([{"color": "Yellow", "strokes": [[[0, 0], [1, 0]]]}])"));
    WriteLevel("broken.json", "{");
    // Entry 3 is a number and is dropped at once, so other.json moves from 4 to 3. Of the order, 4
    // becomes 3, then 2 and 1 stay, the next five entries are dropped and the last 4 becomes 3
    // again. broken.json keeps its number because its content has not been looked at.
    WriteCatalogue(R"({"levels": ["good.json", "broken.json", 7, "other.json"],
                       "order": [4, 2, 1, 9, 0, "x", 1.5, 3, 4]})");
    const auto content = Load();
    EXPECT_EQ(content->levelOrder.order, (std::vector<std::int32_t>{3, 2, 1, 3}));
    // The first order entry is now 3, and Yellow shows that it leads to other.json and not to
    // whatever stood third in the file.
    EXPECT_EQ((*content->levelOrder.GetLevelData(0).LevelPaths)[0].penColor, PenColor::Yellow);
    EXPECT_FALSE(content->levelOrder.GetLevelData(1).LevelPaths);
    EXPECT_NE(ErrorWith("broken.json").find("; level left out"), std::string::npos);
    // Takes broken.json's entry out of the order without renumbering the others, so position 1
    // then leads to the good level.
    content->levelOrder.LeaveOut(1);
    EXPECT_EQ(content->levelOrder.order, (std::vector<std::int32_t>{3, 1, 3}));
    EXPECT_TRUE(content->levelOrder.GetLevelData(1).LevelPaths);
    EXPECT_EQ(content->levelNames, (std::vector<std::string>{"Good", "", "Other"}));

    const std::string catalogue = (folder / "levels" / "catalogue.json").string();
    // Searching for the text and comparing the found line with it demands the whole line, with
    // nothing before or after it.
    for (const std::string& expected : {
             catalogue + ": levels[2]: is not a file name",
             catalogue + ": order[3]: 9 is outside 1..4; entry dropped",
             catalogue + ": order[4]: 0 is outside 1..4; entry dropped",
             catalogue + ": order[5]: is not a whole number; entry dropped",
             catalogue + ": order[6]: is not a whole number; entry dropped",
             catalogue + ": order[7]: level 3 was left out; entry dropped",
         })
        EXPECT_EQ(ErrorWith(expected), expected);
    EXPECT_EQ(content->errors.size(), 6u);  // the six above; broken.json was not read at start-up
}

TEST_F(LoaderTest, WithNoPlayableOrderTheGoodLevelsArePlayedInCatalogueOrder) {
    WriteLevel("other.json", Level("Other", R"([{"color": "Yellow", "strokes": [[[0, 0], [1, 0]]]}])"));
    // Three entries are listed, so 4 is out of range and "x" is no number, which leaves the order
    // empty.
    WriteCatalogue(R"({"levels": ["good.json", "other.json", "gone.json"], "order": [4, "x"]})");
    const auto content = Load();
    // gone.json is included, since nobody has tried to open it yet; the missing file comes to
    // light when the level is asked for.
    EXPECT_EQ(content->levelOrder.order, (std::vector<std::int32_t>{1, 2, 3}));
    const std::string catalogue = (folder / "levels" / "catalogue.json").string();
    EXPECT_NE(ErrorWith(catalogue + ": order: has no playable entry").find("catalogue order"),
              std::string::npos);
    EXPECT_FALSE(content->levelOrder.GetLevelData(2).LevelPaths);
    EXPECT_NE(ErrorWith("gone.json: cannot be read").find("; level left out"), std::string::npos);
}

// The side files: a broken one is reported, and the rest of the game still loads.
TEST_F(LoaderTest, BrokenSideFilesAreReportedAndTheRestStillLoads) {
    WriteCatalogue(R"({"levels": ["good.json"], "order": [1]})");
    // Entry 1 has an unknown name and entry 2 a channel above 1. The second Blue is valid, so Red
    // and Blue remain and the good level finds both of its colours.
    WriteBytes(folder / "colors.json", R"({"colors": [
        {"penColor": "Red",  "inSide": [1, 0, 0, 1], "outSide": [0.5, 0, 0, 1]},
        {"penColor": "Teal", "inSide": [0, 1, 1, 1], "outSide": [0, 0.5, 0.5, 1]},
        {"penColor": "Blue", "inSide": [0, 0, 2, 1], "outSide": [0, 0, 0.5, 1]},
        {"penColor": "Blue", "inSide": [0, 0, 1, 1], "outSide": [0, 0, 0.5, 1]}]})");
    WriteBytes(folder / "game.json", R"({"drawMode": "Sideways", "rackSpace": 1.5})");
    std::string pen = ReadBytes(folder / "pen.json");
    // The 10 is the length of the searched text including its quotes. The shipped pen must contain
    // a "Cylinder", since `replace` throws when given the position of a failed search.
    pen.replace(pen.find("\"Cylinder\""), 10, "\"Teapot\"");
    WriteBytes(folder / "pen.json", pen);
    const auto content = Load();

    const std::string colors = (folder / "colors.json").string();
    EXPECT_EQ(ErrorWith("Teal"), colors + ": colors[1].penColor: unknown colour \"Teal\"");
    EXPECT_EQ(ErrorWith("colors[2]"), colors + ": colors[2].inSide[2]: is outside 0..1");
    ASSERT_EQ(content->colors.Datas.size(), 2u);
    // Index 1 in the table although it was entry 3 in the file: refused colours leave no gap.
    EXPECT_EQ(content->colors.Datas[1].penColor, PenColor::Blue);

    EXPECT_EQ(ErrorWith("game.json"),
              (folder / "game.json").string() +
                  ": drawMode: unknown draw mode \"Sideways\" (DrawTogether or DrawOneByOne); "
                  "using the default settings");
    // The fallback for settings that could not be used, where a refused level or colour is simply
    // left out.
    EXPECT_EQ(content->settings.drawMode, "DrawTogether");

    EXPECT_EQ(ErrorWith("pen.json"), (folder / "pen.json").string() +
                                         ": meshes[1].shape: unknown shape \"Teapot\" (Cone or Cylinder)");
    // Unlike the settings, the pen has no default to fall back on, so the list stays empty and the
    // caller has to cope with that.
    EXPECT_TRUE(content->pens.Pen.empty());
    EXPECT_TRUE(ctx.templates.Objects().empty());  // no half-built template left behind

    // Levels still load: the one good level uses Red and Blue.
    EXPECT_TRUE(content->levelOrder.GetLevelData(0).LevelPaths);
    EXPECT_EQ(content->levelNames, std::vector<std::string>{"Good"});
}

TEST_F(LoaderTest, MalformedCatalogueLeavesNoLevels) {
    // A single name in place of a list is not taken as a list of one.
    WriteCatalogue(R"({"levels": "good.json", "order": [1]})");
    const auto content = Load();
    EXPECT_EQ(ErrorWith("catalogue.json"),
              (folder / "levels" / "catalogue.json").string() + ": levels: is not an array");
    // There is no fallback to catalogue order here, because there are no levels to put in order.
    EXPECT_EQ(content->levelOrder.OrderCount(), 0);
    EXPECT_EQ(content->paths.LevelCount(), 0);
}

// A level's points lie on the sheet: sheet (x, y) at (x, 0, y) from the anchor. They make no scene objects,
// at start-up or when the level is read, so they do not depend on the scene either.
TEST_F(LoaderTest, PathsLieOnTheSheetUnderItsAnchor) {
    WriteCatalogue(R"({"levels": ["good.json"], "order": [1]})");
    // Set before loading, since the points are worked out from the anchor's position and rotation
    // when the level is read.
    anchor->SetEulerAngles({0, 90, 0});  // turned a quarter: sheet x runs along world -Z
    // Counted once the anchor exists, so objects made by loading or by reading the level would be
    // the only difference.
    const std::size_t objects = ctx.scene.ObjectCount();
    const auto content = Load();
    // The streamed text uses the first error, which is fine because it is evaluated only when the
    // list is not empty.
    ASSERT_TRUE(content->errors.empty()) << content->errors.front();
    EXPECT_EQ(ctx.scene.ObjectCount(), objects);
    const auto paths = content->paths.GetPath(0);
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->size(), 2u);
    EXPECT_EQ((*paths)[0].penColor, PenColor::Red);
    EXPECT_EQ((*paths)[0].radius, 0.2f);
    ASSERT_EQ((*paths)[0].pathPositions.size(), 1u);
    ASSERT_EQ((*paths)[1].pathPositions.size(), 2u);
    // The coordinates of `goodPaths`, stroke by stroke; `built` below lines up the strokes of both
    // paths in the same order.
    const std::vector<std::vector<glm::vec2>> sheet = {
        {{0, 0}, {1, 1}}, {{-1, 2}, {-1, 1}}, {{2, -2}, {2.5f, -2.5f}}};
    const std::vector<Quillory::Base::Stroke> built = {
        (*paths)[0].pathPositions[0], (*paths)[1].pathPositions[0], (*paths)[1].pathPositions[1]};
    for (std::size_t s = 0; s < sheet.size(); ++s) {
        ASSERT_EQ(built[s].size(), sheet[s].size());
        for (std::size_t p = 0; p < sheet[s].size(); ++p) {
            // The quarter turn sends sheet (x, y) to (y, 0, -x) before the anchor's position is
            // added. For (2, -2) that is (-2, 0, -2), which gives (-1, 0.5, 0) in the world.
            const glm::vec3 expected = glm::vec3(1, 0.5f, 2) + glm::vec3(sheet[s][p].y, 0, -sheet[s][p].x);
            EXPECT_NEAR(built[s][p].x, expected.x, 1e-5f);
            EXPECT_NEAR(built[s][p].y, expected.y, 1e-5f);
            EXPECT_NEAR(built[s][p].z, expected.z, 1e-5f);
        }
    }
    EXPECT_FALSE(content->paths.PathDatas[0].LevelPath);
    EXPECT_EQ(ctx.scene.ObjectCount(), objects);
}

// A long catalogue, every third level broken: start-up lists them all and reads none; each is read as it
// comes up, and the broken ones are reported then.
TEST_F(LoaderTest, LongCatalogueIsListedAndEachLevelReadWhenAskedFor) {
    std::string entries;
    std::vector<std::string> names, problems;
    for (int i = 0; i < 24; ++i) {
        const std::string file = "level" + std::to_string(i) + ".json";
        // Catches levels 1, 4, 7 and so on up to 22, eight of the 24. Their JSON is well formed
        // but has no paths, so the error can come only from reading the level itself.
        if (i % 3 == 1) {
            WriteLevel(file, Level("L" + std::to_string(i), "[]"));
            problems.push_back((folder / "levels" / file).string() + ": paths: has no paths; level left out");
        } else {
            names.push_back("L" + std::to_string(i));
            WriteLevel(file, Level(names.back(), goodPaths));
        }
        entries += (i ? ", \"" : "\"") + file + "\"";
    }
    // An order of one entry is enough, since the levels are asked for further down by catalogue
    // index and not through the order.
    WriteCatalogue(R"({"levels": [)" + entries + R"(], "order": [1]})");
    const auto content = Load();
    EXPECT_TRUE(content->errors.empty());
    ASSERT_EQ(content->paths.LevelCount(), 24);
    // Refers to the live log, not to a copy, so the errors logged while the levels are read are
    // found by the loop at the end.
    const auto& lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.level == engine::LogLevel::Info &&
               line.text == "Loaded the catalogue: 24 of 24 levels listed";
    }));
    // 24 empty names: the places exist from the start, but a name is filled in when its file is
    // read.
    EXPECT_EQ(content->levelNames, std::vector<std::string>(24));

    std::vector<std::string> read, errors;
    for (int level = 0; level < 24; ++level)
        if (content->levelFactory.GetLevelData(level).LevelPaths)
            read.push_back(content->levelNames[static_cast<std::size_t>(level)]);
    for (const auto& line : lines)
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    // Comparing whole lists also checks the order and that each level was handled once, with no
    // error for a good one and no name for a broken one.
    EXPECT_EQ(read, names);
    EXPECT_EQ(errors, problems);
}

// A catalogue entry names a file in the levels folder and nothing else: the same rule as a level's pictures.
// Good level files wait outside the folder, so an entry that reached them would load.
TEST_F(LoaderTest, CatalogueEntriesOutsideTheLevelsFolderAreLeftOut) {
    // Its picture paths begin with "levels/" because they would be resolved from the folder this
    // file lies in. Without that the level would be refused for its pictures, and the test would
    // pass for the wrong reason.
    WriteBytes(folder / "outside.json",
               Level("Outside", goodPaths, R"("pictures": {"colorful": "levels/pics/a.png",
        "grey": "levels/pics/a.png", "transparent": "levels/pics/a.png"})"));
    const std::string absolute = (folder / "outside.json").string();
    // The four refused forms are a climb out of the folder, an absolute path, an empty name, and a
    // path that first goes down and then climbs out.
    WriteCatalogue(R"({"levels": ["../outside.json", ")" + absolute + R"(", "", "pics/../../outside.json",
                       "good.json"], "order": [1, 2, 3, 4, 5]})");
    const auto content = Load();
    // good.json was entry 5 and becomes 1 once the four before it are gone; their order entries
    // are dropped with them.
    EXPECT_EQ(content->levelOrder.order, std::vector<std::int32_t>{1});
    EXPECT_TRUE(content->levelOrder.GetLevelData(0).LevelPaths);
    EXPECT_EQ(content->levelNames, std::vector<std::string>{"Good"});

    const std::string catalogue = (folder / "levels" / "catalogue.json").string();
    const struct {
        std::string field, name;
    } refused[] = {{"levels[0]", "../outside.json"},
                   {"levels[1]", absolute},
                   {"levels[2]", ""},
                   {"levels[3]", "pics/../../outside.json"}};
    for (const auto& r : refused) {
        // The name is quoted in the message as it was written in the catalogue, not as a resolved
        // path.
        const std::string expected = catalogue + ": " + r.field + ": \"" + r.name +
                                     "\" is not a file name inside the levels folder; entry left out";
        EXPECT_EQ(ErrorWith(expected), expected);
    }
    EXPECT_EQ(content->errors.size(), 8u);  // the four above and the four order entries that named them
}

// The pen's numbers have the ranges a pen over the sheet can show; one outside is refused, naming the field.
TEST_F(LoaderTest, PenNumbersOutsideTheirRangesAreRefused) {
    WriteCatalogue(R"({"levels": ["good.json"], "order": [1]})");
    // Parsed once, before the first case overwrites the file, so that each case starts from a
    // valid pen.
    const nlohmann::json good = nlohmann::json::parse(ReadBytes(folder / "pen.json"));
    const std::string pen = (folder / "pen.json").string();
    // The pointer picks the value to replace, written with slashes, while the error names the same
    // field with dots and brackets. 1e-40 is reported as 9.99995e-41 because it has been rounded
    // to a float, which has few digits left at that size.
    const struct {
        const char* pointer;
        nlohmann::json value;
        std::string error;
    } cases[] = {
        {"/brush/radius", 3e38, "brush.radius: is 3e+38, outside 0.01..3"},
        {"/brush/radius", 1e-40, "brush.radius: is 9.99995e-41, outside 0.01..3"},
        {"/meshes/0/radius", 3e38, "meshes[0].radius: is 3e+38, outside 0.01..6"},
        {"/meshes/1/height", -1, "meshes[1].height: is -1, outside 0.01..6"},
        {"/center/position", {0, 1e20, 0}, "center.position[1]: is 1e+20, outside -6..6"},
        {"/meshes/0/rotation", {1e6, 0, 0}, "meshes[0].rotation[0]: is 1e+06, outside -360..360"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        // Needed because `ErrorWith` returns the first match, which would otherwise be the line of
        // an earlier case.
        log.Clear();
        // A fresh copy, so that one case's change does not carry over and hide the next one's
        // error.
        nlohmann::json bad = good;
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        WriteBytes(folder / "pen.json", bad.dump());
        const auto content = Load();
        EXPECT_EQ(ErrorWith("pen.json"), pen + ": " + c.error);
        // One number out of range refuses the whole pen; it is not pulled back into its range.
        EXPECT_TRUE(content->pens.Pen.empty());
    }
}
