/*
 * Grows a mushroom out of a grassy mound, painting mound, stem and cap in that order. The stem
 * stands in front of the grass, and its top end disappears under the cap. The mound's outline is
 * partly computed, while stem and cap are listed point by point in order around the edge.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt MushroomLevel() {
    LevelArt level{"mushroom", "Mushroom", 0.16, {}};

    std::vector<Vec2> mound = {{-2.2, -2.55}, {2.2, -2.55}, {2.45, -2.2}};
    for (int i = 0; i <= 8; ++i) {
        // Nine points go from x 2.2 to -2.2, between the right and left corners, which keeps the
        // outline in order. Odd steps are the bumps here: i = 3 gives (0.55, -1.6).
        mound.push_back({2.2 - 0.55 * i, i % 2 == 0 ? -1.75 : -1.6});
    }
    mound.push_back({-2.45, -2.2});
    Layer green{"Green", {Blob(mound)}};
    level.layers.push_back(green);

    Layer yellow{"Yellow",
                 {Blob({{-0.62, 0.3},
                        {0.62, 0.3},
                        {0.72, -0.8},
                        {0.85, -1.75},
                        {0.6, -2.05},
                        {-0.6, -2.05},
                        {-0.85, -1.75},
                        {-0.72, -0.8}})}};
    yellow.gloss.push_back({Curve({{-0.42, -0.3}, {-0.48, -1.0}, {-0.55, -1.5}}), 0.6, 16});
    level.layers.push_back(yellow);

    Layer red{"Red",
              {Blob({{-2.35, 0.15},
                     {-2.2, 1.15},
                     {-1.4, 2.05},
                     {0.0, 2.45},
                     {1.4, 2.05},
                     {2.2, 1.15},
                     {2.35, 0.15},
                     {1.6, -0.12},
                     {0.0, -0.2},
                     {-1.6, -0.12}})}};
    // White spots on the cap.
    for (const auto& [at, r] : std::vector<std::pair<Vec2, double>>{{{-1.35, 0.75}, 0.38},
                                                                    {{0.05, 1.55}, 0.42},
                                                                    {{1.45, 0.85}, 0.32},
                                                                    {{0.35, 0.35}, 0.22},
                                                                    {{-0.75, 1.75}, 0.22}}) {
        // The spots are details on the red shape, not a layer of their own. None of them touch, so
        // each keeps a full ring of cap around it.
        red.details.push_back({Circle(at, r), Detail::Style::Paper, 6});
    }
    red.gloss.push_back({Curve({{-1.95, 0.9}, {-1.65, 1.5}, {-1.1, 1.95}}), 0.6, 18});
    level.layers.push_back(red);
    return level;
}

}  // namespace levelart
