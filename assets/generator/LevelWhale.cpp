/*
 * Builds a spouting whale partly sunk in the sea. The push order does the hiding: the spout goes
 * first so that the whale's back covers its foot, and the water goes last so that it covers the
 * belly. The spout and the whale each join several overlapping shapes in one layer, and so in one
 * colour.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt WhaleLevel() {
    LevelArt level{"whale", "Whale", 0.16, {}};

    // The spout rises as one fountain from the blowhole and splits into two drops at the top.
    Layer spout{"SkyBlue"};
    spout.shapes.push_back(ThickCurve({{-0.55, 0.7}, {-0.6, 1.4}, {-0.5, 1.9}}, 0.5, 0.75));
    // The two drops mirror each other about x = -0.5, for example -1.35 and 0.35, both 0.85 away.
    // Change their points in pairs to keep the fountain even.
    spout.shapes.push_back(Blob({{-0.5, 1.8}, {-1.35, 2.15}, {-1.95, 2.1}, {-1.75, 1.75}, {-1.0, 1.6}}));
    spout.shapes.push_back(Blob({{-0.5, 1.8}, {0.35, 2.15}, {0.95, 2.1}, {0.75, 1.75}, {0.0, 1.6}}));
    level.layers.push_back(spout);

    Layer whale{"Blue"};
    whale.shapes.push_back(Blob({{-2.2, -0.2},
                                 {-1.8, 0.55},
                                 {-0.6, 0.95},
                                 {0.9, 0.7},
                                 {1.75, 0.05},
                                 {2.15, -0.2},
                                 {2.1, -0.85},
                                 {1.2, -1.2},
                                 {-0.4, -1.25},
                                 {-1.7, -0.95}}));
    // The tail flukes, raised behind.
    whale.shapes.push_back(Blob({{1.8, -0.15}, {2.25, 0.75}, {2.75, 1.0}, {2.55, 0.3}, {2.15, -0.25}}));
    whale.details.push_back({Circle({-1.35, 0.05}, 0.19), Detail::Style::Paper, 6});
    whale.details.push_back({Circle({-1.32, 0.03}, 0.09), Detail::Style::Dot});
    whale.details.push_back({Curve({{-2.1, -0.45}, {-1.5, -0.6}, {-0.9, -0.5}}), Detail::Style::Line, 6});
    whale.details.push_back({Curve({{-1.4, -0.85}, {-0.6, -1.0}, {0.3, -0.95}}), Detail::Style::Line, 5});
    whale.gloss.push_back({Curve({{-1.4, 0.55}, {-0.6, 0.8}, {0.3, 0.72}}), 0.55, 18});
    level.layers.push_back(whale);

    // The sea laps over the whale's belly.
    std::vector<Vec2> sea = {{-2.6, -2.6}, {2.6, -2.6}, {2.7, -1.3}};
    // Ten points run from x = 2.45 to -2.5. Crests at -0.95 and troughs at -1.2 both lie above the
    // whale's lowest point at -1.25.
    for (int i = 0; i <= 9; ++i) sea.push_back({2.45 - 0.55 * i, i % 2 == 0 ? -0.95 : -1.2});
    sea.push_back({-2.7, -1.3});
    Layer water{"GreenBlue", {Blob(sea)}};
    water.gloss.push_back({Curve({{-1.9, -1.9}, {-1.5, -1.8}, {-1.1, -1.9}}), 0.55, 10});
    water.gloss.push_back({Curve({{0.5, -2.2}, {0.9, -2.1}, {1.3, -2.2}}), 0.55, 10});
    level.layers.push_back(water);
    return level;
}

}  // namespace levelart
