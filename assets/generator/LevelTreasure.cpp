/*
 * Builds an open chest in a cave, from the background forwards: cave and floor, wood, metal bands,
 * gold, then gems. Box and lid are separate outlines in one wood layer, and both are reused to
 * trim the bands.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt TreasureLevel() {
    LevelArt level{"treasure", "Treasure Chest", 0.09, {}};

    Layer cave{"DarkBlue", {RoundedRect({-2.75, -1.3}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(cave);
    Layer floor{"Purple", {RoundedRect({-2.75, -2.75}, {2.75, -1.2}, 0.35)}};
    level.layers.push_back(floor);

    // The open lid leans back; bands cross the wood of both.
    const PathFn box = RoundedRect({-1.7, -2.2}, {1.7, -0.3}, 0.1);
    const PathFn lid = RoundedPolygon({{-1.7, 0.1}, {1.7, 0.1}, {1.45, 1.7}, {-1.45, 1.7}}, 0.15);
    Layer wood{"Orange", {box, lid}};
    level.layers.push_back(wood);
    Layer bands{"DarkPurple"};
    // The strips run from y -3 to 3, well past the chest, and are cut to length by the second path
    // of the pair. Box and lid need entries of their own: they do not overlap, so one entry
    // trimmed by both would be empty.
    for (double x : {-1.05, 1.05}) {
        bands.shapes.push_back({RoundedRect({x - 0.2, -3}, {x + 0.2, 3}, 0.0), box});
        bands.shapes.push_back({RoundedRect({x - 0.2, -3}, {x + 0.2, 3}, 0.0), lid});
    }
    level.layers.push_back(bands);

    Layer gold{"Yellow"};
    // The pile lies across the gap between the box's top at -0.3 and the lid's lower edge at 0.1.
    gold.shapes.push_back(Cloud({0.0, -0.05}, 3.2, 0.9));
    gold.shapes.push_back(RoundedRect({-0.3, -1.2}, {0.3, -0.6}, 0.1));
    for (const Vec2 at : std::vector<Vec2>{{-2.3, -1.95}, {2.25, -2.3}, {2.35, -1.7}})
        gold.shapes.push_back(Circle(at, 0.28));
    gold.details.push_back({Circle({0.0, -0.85}, 0.07), Detail::Style::Dot});
    level.layers.push_back(gold);

    Layer ruby{"Red", {RoundedPolygon({{-0.75, 0.45}, {-0.4, 0.75}, {-0.05, 0.45}, {-0.4, 0.05}}, 0.04)}};
    level.layers.push_back(ruby);
    Layer emerald{"Green", {Ellipse({0.75, 0.35}, 0.32, 0.24, 20)}};
    level.layers.push_back(emerald);
    Layer diamond{"SkyBlue", {RoundedPolygon({{-2.3, 2.2}, {-1.9, 2.5}, {-1.5, 2.2}, {-1.9, 1.6}}, 0.04)}};
    diamond.shapes.push_back(RoundedPolygon({{1.6, 2.3}, {2.0, 2.6}, {2.4, 2.3}, {2.0, 1.7}}, 0.04));
    diamond.gloss.push_back({Curve({{-2.1, 2.25}, {-1.95, 2.35}}), 0.8, 6});
    level.layers.push_back(diamond);
    return level;
}

}  // namespace levelart
