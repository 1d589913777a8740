/*
 * Sets a striped balloon in front of hills and clouds. The stripes are plain upright strips, each
 * cut to the same envelope outline, so the curved silhouette is defined once and the strips need
 * just their left and right limits. Strips of one colour share a layer, and a band across the
 * lower part is painted after them.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt HotAirBalloonLevel() {
    LevelArt level{"hotairballoon", "Hot Air Balloon", 0.11, {}};

    std::vector<Vec2> hills = {{-2.75, -2.75}, {2.75, -2.75}, {2.8, -1.8},  {1.6, -1.45},
                               {0.4, -2.0},    {-0.9, -1.5},  {-2.0, -1.9}, {-2.8, -1.7}};
    Layer green{"Green", {Blob(hills)}};
    level.layers.push_back(green);

    Layer clouds{"SkyBlue"};
    clouds.shapes.push_back(Cloud({-2.1, 2.35}, 1.2, 0.7));
    clouds.shapes.push_back(Cloud({2.1, -0.95}, 1.2, 0.7));
    level.layers.push_back(clouds);

    Layer basket{"Orange", {RoundedRect({-0.5, -2.3}, {0.5, -1.55}, 0.1)}};
    basket.details.push_back({Curve({{-0.5, -1.9}, {0.5, -1.9}}), Detail::Style::Line, 4});
    basket.details.push_back({Curve({{-0.45, -1.5}, {-0.55, -0.75}}), Detail::Style::Line, 5});
    basket.details.push_back({Curve({{0.45, -1.5}, {0.55, -0.75}}), Detail::Style::Line, 5});
    level.layers.push_back(basket);

    // The envelope in four gores, from the middle out.
    const PathFn envelope = BalloonBody({0.0, 1.05}, 1.9, 1.7, 0);
    // The strip runs from y -3 to 3, taller than the envelope, so its ends never show. Corners
    // stay square to let neighbours meet along a straight edge.
    const auto gore = [](double x0, double x1) { return RoundedRect({x0, -3.0}, {x1, 3.0}, 0.0); };
    Layer red{"Red", {{gore(-0.7, 0.7), envelope}}};
    red.gloss.push_back({Curve({{-0.4, 2.3}, {-0.15, 2.55}}), 0.6, 10});
    level.layers.push_back(red);
    // Starts at 0.7, exactly where the red strip ends; a shared limit has to be changed in both
    // places or a gap or overlap appears.
    Layer yellow{"Yellow", {{gore(0.7, 1.45), envelope}, {gore(-1.45, -0.7), envelope}}};
    level.layers.push_back(yellow);
    Layer pink{"Pink", {{gore(1.45, 3.0), envelope}, {gore(-3.0, -1.45), envelope}}};
    level.layers.push_back(pink);

    Layer band{"Purple", {{RoundedRect({-3.0, -0.2}, {3.0, 0.3}, 0.0), envelope}}};
    level.layers.push_back(band);
    return level;
}

}  // namespace levelart
