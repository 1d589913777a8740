/*
 * Builds three sunflowers before a landscape of overlapping bands. Sky, hill and lavender each
 * reach below the upper edge of the next one, which leaves no gap between them. Stems come next,
 * and the flower heads last, over the stem ends.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt SunflowersLevel() {
    LevelArt level{"sunflowers", "Sunflowers", 0.09, {}};

    Layer sky{"SkyBlue", {RoundedRect({-2.75, -0.6}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer hill{"GreenBlue",
               {{Blob({{-2.75, -1.2}, {-2.75, 0.2}, {-1.2, 0.55}, {0.6, 0.0}, {2.75, 0.45}, {2.75, -1.2}}),
                 RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}}};
    level.layers.push_back(hill);
    Layer lavender{"Purple",
                   {{Blob({{-2.75, -2.75}, {2.75, -2.75}, {2.75, -0.1}, {0.0, -0.5}, {-2.75, -0.2}}),
                     RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}}};
    level.layers.push_back(lavender);

    Layer stems{"Green"};
    for (const auto& [x, top] :
         std::vector<std::pair<double, double>>{{-1.6, 1.55}, {0.75, 1.6}, {1.75, -0.35}}) {
        // A stem ends at its head's centre, so the positions in this list must match those of the
        // stars and circles below.
        stems.shapes.push_back(ThickCurve({{x, -2.75}, {x + 0.1, -1.0}, {x, top}}, 0.3));
        stems.shapes.push_back(Leaf({x + 0.05, -1.4}, {x + 0.85, -0.95}, 0.5));
    }
    level.layers.push_back(stems);

    Layer yellow{"Yellow"}, orange{"Orange"}, seeds{"DarkPurple"}, red{"Red"};
    // Big seed heads: a head's path needs room from its petals' path, and the petals from the head's.
    yellow.shapes.push_back(Star({-1.6, 1.55}, 1.15, 0.92, 12, 0, 0.12));
    yellow.shapes.push_back(Star({1.75, -0.35}, 1.12, 0.9, 12, 0, 0.12));
    orange.shapes.push_back(Star({0.75, 1.6}, 1.15, 0.92, 12, 8, 0.12));
    seeds.shapes.push_back(Circle({-1.6, 1.55}, 0.75));
    seeds.shapes.push_back(Circle({1.75, -0.35}, 0.73));
    red.shapes.push_back(Circle({0.75, 1.6}, 0.75));
    // Petals go before centres, otherwise the seed discs would be covered. Orange follows yellow,
    // so it wins where the two right-hand heads meet: their centres are about 2.19 apart, their
    // outer radii total 2.27.
    for (Layer* layer : {&yellow, &orange, &seeds, &red}) level.layers.push_back(*layer);
    return level;
}

}  // namespace levelart
