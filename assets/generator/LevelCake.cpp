/*
 * Builds the cake from the plate upwards, each tier covering the edge of what it stands on.
 * Candles and flames share the same x positions, and the berries come last because they sit across
 * the join between the tiers.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt CakeLevel() {
    LevelArt level{"cake", "Birthday Cake", 0.12, {}};

    Layer plate{"GreenBlue", {Ellipse({0.0, -2.25}, 2.65, 0.45)}};
    plate.gloss.push_back({Curve({{-2.0, -2.3}, {-1.4, -2.5}}), 0.5, 10});
    level.layers.push_back(plate);

    Layer bottom{"Yellow", {RoundedRect({-2.3, -2.35}, {2.3, -0.5}, 0.2)}};
    bottom.details.push_back({Curve({{-2.3, -1.55}, {0.0, -1.65}, {2.3, -1.55}}), Detail::Style::Line, 5});
    bottom.gloss.push_back({Curve({{-1.95, -0.8}, {-1.95, -1.2}}), 0.55, 10});
    level.layers.push_back(bottom);

    // The top tier with its icing dripping over the edge.
    std::vector<Vec2> icing = {{-1.55, 0.95}, {1.55, 0.95}, {1.55, -0.25}};
    // Continues the outline from right to left, so that it does not cross itself. Even steps hang
    // down to -0.65 and odd ones rise to -0.2, which gives four drips with three notches between
    // them, from x 1.3 to about -1.3.
    for (int i = 0; i <= 6; ++i) {
        const double x = 1.3 - 0.433 * i;
        icing.push_back({x, i % 2 == 0 ? -0.65 : -0.2});
    }
    icing.push_back({-1.55, -0.25});
    Layer top{"Pink", {RoundedRect({-1.55, -0.7}, {1.55, 0.95}, 0.2), Blob(icing)}};
    top.gloss.push_back({Curve({{-1.3, 0.75}, {-0.4, 0.8}}), 0.55, 10});
    level.layers.push_back(top);

    Layer candles{"SkyBlue"};
    for (double x : {-0.9, 0.0, 0.9}) {
        // The foot at y 0.85 lies below the tier's top at 0.95, so no gap shows.
        candles.shapes.push_back(RoundedRect({x - 0.17, 0.85}, {x + 0.17, 1.85}, 0.05));
        candles.details.push_back({Curve({{x - 0.17, 1.15}, {x + 0.17, 1.35}}), Detail::Style::Line, 4});
        candles.details.push_back({Curve({{x - 0.17, 1.5}, {x + 0.17, 1.7}}), Detail::Style::Line, 4});
    }
    level.layers.push_back(candles);

    Layer flames{"Orange"};
    for (double x : {-0.9, 0.0, 0.9}) {
        // The flame's lowest point is 0.1 above the candle's top.
        flames.shapes.push_back(Blob({{x, 2.7}, {x + 0.24, 2.2}, {x, 1.95}, {x - 0.24, 2.2}}));
    }
    level.layers.push_back(flames);

    Layer berries{"Red"};
    for (double x : {-1.6, -0.55, 0.55, 1.6}) {
        berries.shapes.push_back(Circle({x, -0.85}, 0.26));
        berries.gloss.push_back({Circle({x - 0.09, -0.76}, 0.06), 0.8, 0});
    }
    level.layers.push_back(berries);
    return level;
}

}  // namespace levelart
