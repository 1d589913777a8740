/*
 * Builds a guitar leaning against a plain wall, with four notes around it. Every part of the
 * instrument is laid out upright around the line x = 0 and then turned by one shared helper, so
 * the parts stay aligned whatever the angle. The notes are placed directly in picture coordinates
 * and are not turned. Layers go from the neck at the back through the body and its fittings to the
 * strings.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt GuitarLevel() {
    LevelArt level{"guitar", "Guitar", 0.095, {}};

    Layer wall{"SkyBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(wall);

    // The guitar leans to the right.
    const Vec2 pivot{0.0, 0.0};
    // In degrees, negative for a lean to the right. Turning also brings the head inside the wall:
    // its top at y = 2.8 would pass the edge at 2.75 if upright, but its highest corner lands at
    // about 2.68.
    const double tilt = -28;
    auto leaning = [&](PathFn path) { return Turned(std::move(path), pivot, tilt); };

    Layer neck{"Purple"};
    // The neck starts at -0.2, well below the body's top at 0.7, so the body layer hides the lower
    // end.
    neck.shapes.push_back(leaning(RoundedRect({-0.32, -0.2}, {0.32, 2.05}, 0.04)));
    neck.shapes.push_back(leaning(RoundedRect({-0.45, 1.95}, {0.45, 2.8}, 0.15)));
    level.layers.push_back(neck);

    Layer wood{"Orange",
               {leaning(Blob({{0.0, 0.7},
                              {0.8, 0.35},
                              {0.72, -0.45},
                              {1.2, -1.1},
                              {1.05, -2.2},
                              {0.0, -2.65},
                              {-1.05, -2.2},
                              {-1.2, -1.1},
                              {-0.72, -0.45},
                              {-0.8, 0.35}}))}};

    wood.gloss.push_back({leaning(Curve({{-0.85, -1.0}, {-0.85, -1.7}})), 0.45, 12});
    level.layers.push_back(wood);

    // The ring and the hole share a centre, which leaves an even yellow band 0.3 wide around the
    // hole.
    Layer ring{"Yellow", {leaning(Circle({0.0, -0.45}, 0.6))}};
    level.layers.push_back(ring);
    Layer hole{"DarkPurple", {leaning(Circle({0.0, -0.45}, 0.3))}};
    hole.shapes.push_back(leaning(RoundedRect({-0.3, 2.1}, {0.3, 2.6}, 0.08)));
    level.layers.push_back(hole);

    Layer bridge{"Red", {leaning(RoundedRect({-0.6, -1.85}, {0.6, -1.45}, 0.12))}};
    level.layers.push_back(bridge);

    Layer strings;
    for (double x : {-0.12, 0.0, 0.12}) {
        // Each string runs from the middle of the bridge, at -1.65, up to the dark plate on the
        // head, which spans 2.1 to 2.6.
        strings.details.push_back({leaning(Curve({{x, -1.65}, {x, 2.4}})), Detail::Style::Line, 2});
    }
    level.layers.push_back(strings);

    // Notes float up from the strings.
    Layer pink{"Pink"}, blue{"Blue"};
    pink.shapes.push_back(Ellipse({-1.9, 1.2}, 0.36, 0.27, 20));
    pink.shapes.push_back(Ellipse({1.75, -1.55}, 0.36, 0.27, 20));
    blue.shapes.push_back(Ellipse({-2.2, -0.4}, 0.36, 0.27, 20));
    blue.shapes.push_back(Ellipse({2.0, 0.85}, 0.36, 0.27, 20));
    Layer stems;
    // These are the centres of the four ellipses above and must be kept in step with them. A stem
    // starts just inside the right tip of its note: for (-1.9, 1.2) it goes from (-1.58, 1.3) up
    // to (-1.58, 2.2), and its flag ends at (-1.3, 2.0).
    for (const Vec2 at : std::vector<Vec2>{{-1.9, 1.2}, {1.75, -1.55}, {-2.2, -0.4}, {2.0, 0.85}}) {
        stems.details.push_back({Curve({at + Vec2{0.32, 0.1}, at + Vec2{0.32, 1.0}, at + Vec2{0.6, 0.8}}),
                                 Detail::Style::Line, 6});
    }
    level.layers.push_back(pink);
    level.layers.push_back(blue);
    level.layers.push_back(stems);
    return level;
}

}  // namespace levelart
