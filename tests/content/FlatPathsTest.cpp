// A level's paths read from its file into flat arrays, against the scene tree the game used to lay out for
// them: the same strokes, point for point, bit for bit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/LevelPathCollection.h"
#include "content/loader/GameContent.h"
#include "content/loader/LevelFile.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "support/engine/PrefsTestFolder.h"

namespace fs = std::filesystem;

namespace {

// Built from the source directory compiled in, so the shipped assets are found whatever folder the
// test runs from.
const fs::path assets = fs::path(QUILLORY_SOURCE_DIR) / "assets";

// A file's stroke is flat: its second coordinate becomes local z and height stays 0, so {3, 4}
// lands at (3, 0, 4) under the parent. Points are created in stroke order, which is the order the
// comparison relies on.
void AddPoints(engine::Scene& scene, engine::Transform& parent, const std::vector<glm::vec2>& stroke) {
    for (const glm::vec2 p : stroke)
        scene.CreateObject("Point", &parent).transform().SetLocalPosition({p.x, 0.0f, p.y});
}

// The tree as the loader laid it out before: a holder placed like the anchor, a root per level, a child per
// path, and under it the points of its one stroke or a child per stroke holding its points.
engine::Transform& OldTree(engine::Scene& scene, const engine::Transform& anchor, const LevelSource& level) {
    // The holder copies the anchor's position and rotation instead of becoming its child, so the
    // anchor's scale plays no part in where the points end up.
    engine::Transform& holder = scene.CreateObject("[LevelPaths]").transform();
    holder.SetPosition(anchor.Position());
    holder.SetRotation(anchor.Rotation());
    engine::Transform& root = scene.CreateObject(level.name, &holder).transform();
    for (const PathSource& source : level.paths) {
        engine::Transform& path = scene.CreateObject("Path", &root).transform();
        // A path with exactly one stroke has its points as direct children; any other count gets a
        // level of "Stroke" objects between.
        if (source.strokes.size() == 1) {
            AddPoints(scene, path, source.strokes.front());
            continue;
        }
        for (const auto& stroke : source.strokes)
            AddPoints(scene, scene.CreateObject("Stroke", &path).transform(), stroke);
    }
    // The root, not the holder, is returned: its children are the paths, in the file's order,
    // which the colour list built by the test follows too.
    return root;
}

}  // namespace

TEST(FlatPaths, EveryShippedLevelGivesThePathsItsSceneTreeGave) {
    engine::Context ctx;
    engine::Transform& anchor = ctx.scene.CreateObject("paperTrans").transform();
    // The anchor is moved and turned so that its placement changes the coordinates. At the origin
    // without rotation, flat paths that ignored the anchor would still match.
    anchor.SetPosition({0.5f, 1.0f, -2.0f});
    anchor.SetEulerAngles({0, 30, 0});
    const auto content = LoadGameContent(assets, anchor, ctx.log);
    ASSERT_TRUE(content->errors.empty()) << content->errors.front();

    std::ifstream in(assets / "levels" / "catalogue.json");
    // The catalogue's order is the level index, so files[level] below names the source of content
    // level `level`.
    const auto files = nlohmann::json::parse(in)["levels"].get<std::vector<std::string>>();
    // Must hold before the loop, which indexes the file list by the content's level count.
    ASSERT_EQ(content->paths.LevelCount(), static_cast<int>(files.size()));
    int multiStroke = 0;
    for (int level = 0; level < content->paths.LevelCount(); ++level) {
        const LevelSource source = ReadLevelFile(assets / "levels" / files[static_cast<std::size_t>(level)]);
        SCOPED_TRACE(source.name);
        LevelPathCollection tree;
        std::vector<PenColor> colors;
        for (const PathSource& path : source.paths) colors.push_back(path.color);
        // Each round uses a fresh collection holding one tree-backed level, hence GetPath(0) below
        // against GetPath(level) for the loaded content.
        tree.PathDatas.emplace_back(&OldTree(ctx.scene, anchor, source), source.radius, colors);

        const auto before = tree.GetPath(0);
        const auto now = content->paths.GetPath(level);
        ASSERT_TRUE(before && now);
        // Fatal, because the loop indexes both lists with the same k.
        ASSERT_EQ(now->size(), before->size());
        for (std::size_t k = 0; k < now->size(); ++k) {
            EXPECT_EQ((*now)[k].penColor, (*before)[k].penColor);
            EXPECT_EQ((*now)[k].radius, (*before)[k].radius);
            // Exact equality with no tolerance: the flat route has to do the same float arithmetic
            // as the tree, and also split the points into the same strokes.
            EXPECT_TRUE((*now)[k].pathPositions == (*before)[k].pathPositions) << "path " << k;
            multiStroke += (*now)[k].pathPositions.size() > 1 ? 1 : 0;
        }
        EXPECT_EQ(content->levelNames[static_cast<std::size_t>(level)], source.name);
    }
    EXPECT_GT(multiStroke, 0);  // both forms of path are compared
}

// The flat arrays are checked before they are read: ends out of order or past their arrays, and a path
// without strokes, are reported and give no paths.
TEST(FlatPaths, BrokenFlatArraysAreReportedAndGiveNothing) {
    engine::Context ctx;
    engine::LogCapture log(ctx.log);
    // Ends are exclusive and running. Stroke ends 2, 3, 5 cut the five points into 0-1, 2 and 3-4;
    // path ends 1, 3 give path 0 the first stroke and path 1 the other two.
    Quillory::Base::PathData good;
    good.Radius = 0.2f;
    good.LevelColors = {PenColor::Red, PenColor::Blue};
    good.points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    good.strokeEnds = {2, 3, 5};
    good.pathEnds = {1, 3};
    const struct {
        const char* name;
        void (*spoil)(Quillory::Base::PathData&);
        const char* said;
    } cases[] = {
        {"good", [](Quillory::Base::PathData&) {}, nullptr},
        {"stroke past the points", [](Quillory::Base::PathData& d) { d.strokeEnds.back() = 6; },
         "level path at 0: a stroke ends outside its points: Replace return null"},
        {"strokes out of order",
         [](Quillory::Base::PathData& d) {
             // The second stroke would start at point 3 and end at 2, although each end alone lies
             // within the five points.
             d.strokeEnds = {3, 2, 5};
         },
         "level path at 0: a stroke ends outside its points: Replace return null"},
        {"path past the strokes", [](Quillory::Base::PathData& d) { d.pathEnds.back() = 4; },
         "level path at 0: path 1 ends outside the strokes: Replace return null"},
        {"path without strokes",
         [](Quillory::Base::PathData& d) {
             // Path 1 would start and end at stroke 1, leaving it empty.
             d.pathEnds = {1, 1};
         },
         "level path at 0: path 1 has no points: Replace return null"},
        {"too few colours", [](Quillory::Base::PathData& d) { d.LevelColors.pop_back(); },
         "level path at 0 has 2 paths but 1 colours: Replace return null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error logged by an earlier case could satisfy the check for this one.
        log.Clear();
        LevelPathCollection paths;
        paths.PathDatas.push_back(good);
        // Spoils the collection's own copy, so `good` is intact for the next case.
        c.spoil(paths.PathDatas.back());
        const auto built = paths.GetPath(0);
        // A null message marks the case that must build.
        if (!c.said) {
            ASSERT_TRUE(built);
            ASSERT_EQ(built->size(), 2u);
            EXPECT_EQ((*built)[0].pathPositions,
                      (std::vector<Quillory::Base::Stroke>{{{0, 0, 0}, {1, 0, 0}}}));
            EXPECT_EQ((*built)[1].pathPositions,
                      (std::vector<Quillory::Base::Stroke>{{{0, 0, 1}}, {{1, 0, 1}, {2, 0, 1}}}));
            EXPECT_EQ((*built)[1].penColor, PenColor::Blue);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
            continue;
        }
        EXPECT_FALSE(built);
        EXPECT_TRUE(log.Contains(c.said)) << quillory_test::Dump(log);
    }
}
