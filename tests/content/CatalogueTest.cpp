#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ColorCollection.h"
#include "content/LevelFactory.h"
#include "content/LevelOrder.h"
#include "content/LevelPathCollection.h"
#include "content/LevelPictureCollection.h"
#include "content/PenCollection.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

using Quillory::Base::ColorData;
using Quillory::Base::LevelPicture;
using Quillory::Base::PathData;
using Quillory::Base::Stroke;

namespace {

// Path trees built by hand in the live scene, and the catalogues wired as the game wires them.
class Catalogues : public ::testing::Test {
protected:
    engine::Transform& Node(const std::string& name, engine::Transform* parent, glm::vec3 local = {}) {
        engine::Transform& t = ctx.scene.CreateObject(name, parent).transform();
        t.SetLocalPosition(local);
        return t;
    }

    // A catalogue level: its tree and a picture, as the loader adds them.
    void AddLevel(engine::Transform& root, std::vector<PenColor> colors, float radius = 0.1f) {
        paths.PathDatas.emplace_back(&root, radius, std::move(colors));
        pictures.LevelPictures.emplace_back(engine::Sprite::Whole(std::make_shared<engine::Texture>(2, 2)),
                                            nullptr, nullptr);
    }

    void SetUp() override {
        factory.levelPictureCollection = &pictures;
        factory.levelPathCollection = &paths;
        order.factory = &factory;
    }

    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    engine::Context ctx;
    engine::LogCapture log{ctx.log};
    LevelPictureCollection pictures;
    LevelPathCollection paths;
    LevelFactory factory;
    LevelOrder order;
};

}  // namespace

// The first child alone decides whether a path is one stroke of points or a list of strokes.
TEST_F(Catalogues, StrokeFormIsDecidedByThePathsFirstChild) {
    engine::Transform& root = Node("Level", nullptr, {10, 0, 0});

    // First child a plain point, a later one with children: one stroke through every child, the later ones
    // too.
    engine::Transform& pointsFirst = Node("Path 0", &root);
    Node("P0", &pointsFirst, {1, 0, 0});
    engine::Transform& withChildren = Node("P1", &pointsFirst, {2, 0, 0});
    Node("ignored", &withChildren, {5, 0, 5});
    Node("P2", &pointsFirst, {3, 0, 1});

    // First child with children, later ones without: a stroke per child, the childless ones empty.
    engine::Transform& strokesFirst = Node("Path 1", &root);
    engine::Transform& a = Node("A", &strokesFirst, {0, 0, 1});
    Node("a0", &a, {1, 0, 0});
    Node("a1", &a, {2, 0, 0});
    Node("B", &strokesFirst, {7, 0, 7});
    engine::Transform& c = Node("C", &strokesFirst);
    Node("c0", &c, {-1, 0, 0});

    AddLevel(root, {PenColor::Red, PenColor::Blue, PenColor::Pink}, 0.25f);
    const Quillory::Base::PathArray built = paths.GetPath(0);
    ASSERT_TRUE(built);
    ASSERT_EQ(built->size(), 2u);  // the extra colour is ignored

    const auto& one = (*built)[0];
    EXPECT_EQ(one.penColor, PenColor::Red);
    EXPECT_EQ(one.radius, 0.25f);
    EXPECT_EQ(one.pathPositions, (std::vector<Stroke>{{{11, 0, 0}, {12, 0, 0}, {13, 0, 1}}}));

    const auto& several = (*built)[1];
    EXPECT_EQ(several.penColor, PenColor::Blue);
    EXPECT_EQ(several.pathPositions, (std::vector<Stroke>{{{11, 0, 1}, {12, 0, 1}}, {}, {{9, 0, 0}}}));
    EXPECT_TRUE(Errors().empty());
}

// Positions are read once: replaying a level hands out the same arrays even after the points moved.
TEST_F(Catalogues, CachedLevelsKeepTheirPathsWhenPointsMove) {
    engine::Transform& root = Node("Level", nullptr);
    engine::Transform& path = Node("Path 0", &root);
    engine::Transform& point = Node("P0", &path, {1, 0, 1});
    AddLevel(root, {PenColor::Green});
    order.order = {1};

    const Quillory::Base::LevelData first = order.GetLevelData(0);
    point.SetLocalPosition({4, 0, 4});
    const Quillory::Base::LevelData second = factory.GetLevelData(0);

    ASSERT_TRUE(first.LevelPaths);
    EXPECT_EQ(second.LevelPaths, first.LevelPaths);  // the very same array
    EXPECT_EQ(paths.GetPath(0), first.LevelPaths);   // shared with the path catalogue's cache
    EXPECT_EQ((*second.LevelPaths)[0].pathPositions, (std::vector<Stroke>{{{1, 0, 1}}}));
    EXPECT_EQ(second.LevelPicture.ColorfulPicture, first.LevelPicture.ColorfulPicture);

    // Emptying the path cache rebuilds from the moved tree; the level cache keeps the old level.
    factory.ResetMap();
    EXPECT_EQ((*paths.GetPath(0))[0].pathPositions, (std::vector<Stroke>{{{4, 0, 4}}}));
    EXPECT_EQ(factory.GetLevelData(0).LevelPaths, first.LevelPaths);
}

// Every lookup that misses logs exactly one error line and hands back the empty default.
TEST_F(Catalogues, LookupsOutOfRangeLogOneLineAndReturnTheDefault) {
    for (int i = 0; i < 2; ++i) {
        engine::Transform& root = Node("Level", nullptr);
        Node("P", &Node("Path", &root));
        AddLevel(root, {PenColor::Red});
    }
    ColorCollection colors;
    colors.Datas = {ColorData(PenColor::Blue, {0, 0, 1, 1}, {0, 0, 0.5f, 1})};
    PenCollection pens;
    pens.Pen.emplace_back(nullptr);

    struct Case {
        std::string expected;
        std::function<bool()> lookupGaveDefault;
    };
    const std::vector<Case> cases = {
        {"Get level data error: 2 not right, min level is 0, max level is 2",
         [&] {
             const auto data = factory.GetLevelData(2);
             return !data.LevelPaths && !data.LevelPicture.GreyPicture && factory.LevelDataMap.empty();
         }},
        {"Get level data error: -1 not right, min level is 0, max level is 2",
         [&] { return !factory.GetLevelData(-1).LevelPaths; }},
        {"picture at 5 not found: Replace return default",
         [&] { return !pictures.GetLevelPicture(5).ColorfulPicture; }},
        {"level path at 2 not found: Replace return null", [&] { return paths.GetPath(2) == nullptr; }},
        // The order's callers keep within it; one that does not gets a line instead of a read past the end.
        {"level order at 0 not found: Replace return default",
         [&] { return !order.GetLevelData(0).LevelPaths; }},
        {"No color found <color=#FFEB04>Red</color>: Replace return default(Transparent)",
         [&] {
             const ColorData d = colors.GetColorData(PenColor::Red);
             return d.penColor == PenColor::Transparent && d.inSideColor == engine::Color::Clear() &&
                    d.outSideColor == engine::Color::Clear();
         }},
        {"No pen found at <color=#FFEB04>1</color>: Replace return default(null)",
         [&] { return pens.GetPen(1) == nullptr; }},
        {"No pen found at <color=#FFEB04>-1</color>: Replace return default(null)",
         [&] { return pens.GetPen(-1) == nullptr; }},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_TRUE(c.lookupGaveDefault()) << c.expected;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.expected});
    }
}

TEST_F(Catalogues, ColourListedTwiceGivesTheEarlierEntry) {
    ColorCollection colors;
    colors.Datas = {ColorData(PenColor::Yellow, {1, 1, 0, 1}, {0.5f, 0.5f, 0, 1}),
                    ColorData(PenColor::Red, {1, 0, 0, 1}, {0.5f, 0, 0, 1}),
                    ColorData(PenColor::Red, {0.9f, 0.1f, 0.1f, 1}, {0.4f, 0, 0, 1})};
    const ColorData red = colors.GetColorData(PenColor::Red);
    EXPECT_EQ(red.inSideColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(red.outSideColor, engine::Color(0.5f, 0, 0, 1));
    EXPECT_TRUE(Errors().empty());
}

// Trees that break the authoring limits are reported instead of read out of range, and nothing is cached,
// so the level builds once its tree is fixed.
TEST_F(Catalogues, UnreadableTreesAreReportedAndNotCached) {
    engine::Transform& root = Node("Level", nullptr);
    Node("P", &Node("Path 0", &root));
    engine::Transform& second = Node("Path 1", &root);
    AddLevel(root, {PenColor::Red});

    EXPECT_EQ(factory.GetLevelData(0).LevelPaths, nullptr);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"level path at 0 has 2 paths but 1 colours: Replace return null"});
    EXPECT_TRUE(paths.PathMap.empty());
    EXPECT_TRUE(factory.LevelDataMap.empty());

    log.Clear();
    paths.PathDatas[0].LevelColors.push_back(PenColor::Blue);
    EXPECT_EQ(paths.GetPath(0), nullptr);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"level path at 0: path 1 has no points: Replace return null"});

    log.Clear();
    Node("P", &second, {2, 0, 2});
    const auto fixed = factory.GetLevelData(0).LevelPaths;
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->size(), 2u);
    EXPECT_TRUE(Errors().empty());

    // A tree destroyed behind the catalogue's back is reported too.
    ctx.scene.Destroy(root.gameObject());
    ctx.scene.Flush(0);
    paths.ResetMap();
    EXPECT_EQ(paths.GetPath(0), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"level path at 0 has no path tree: Replace return null"});
}

TEST_F(Catalogues, OrderEntriesNameCatalogueLevelsFromOne) {
    for (float x : {1.0f, 2.0f, 3.0f}) {
        engine::Transform& root = Node("Level", nullptr);
        Node("P", &Node("Path", &root), {x, 0, 0});
        AddLevel(root, {PenColor::Red});
    }
    order.order = {3, 1};
    ASSERT_EQ(order.OrderCount(), 2);
    EXPECT_EQ((*order.GetLevelData(0).LevelPaths)[0].pathPositions[0][0].x, 3.0f);
    EXPECT_EQ((*order.GetLevelData(1).LevelPaths)[0].pathPositions[0][0].x, 1.0f);

    // An entry past the catalogue gets the factory's range error and the empty level.
    order.order = {4};
    EXPECT_EQ(order.GetLevelData(0).LevelPaths, nullptr);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Get level data error: 3 not right, min level is 0, max level is 3"});
}

// A level whose picture is missing is said once and then served as the empty picture from the cache, while
// the decoded pictures of the levels around it come and go.
TEST_F(Catalogues, AMissingPictureIsLoggedOnceWhilePicturesComeAndGo) {
    std::vector<int> decodes(3, 0);
    for (int level = 0; level < 4; ++level) {
        engine::Transform& root = Node("Level", nullptr);
        Node("P", &Node("Path", &root));
        paths.PathDatas.emplace_back(&root, 0.1f, std::vector<PenColor>{PenColor::Red});
        if (level == 3) continue;  // the last level has no picture entry
        pictures.AddDeferred([&decodes, level] {
            ++decodes[static_cast<std::size_t>(level)];
            auto sprite = engine::Sprite::Whole(std::make_shared<engine::Texture>(2, 2));
            return LevelPicture(sprite, sprite, sprite);
        });
    }
    for (const int level : {3, 0, 3, 1, 2, 3, 0, 3, 1, 3}) {
        const auto data = factory.GetLevelData(level);
        ASSERT_TRUE(data.LevelPaths) << level;
        EXPECT_EQ(static_cast<bool>(data.LevelPicture.GreyPicture), level != 3) << level;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{"picture at 3 not found: Replace return default"});
    EXPECT_EQ(decodes, (std::vector<int>{2, 2, 1}));  // let go and made again, as before
    EXPECT_EQ(pictures.DecodedLevels(), (std::vector<int>{0, 1}));
}
