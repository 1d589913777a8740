/*
 * Builds an octopus on a sandy sea floor among weed, a starfish, a shell and a crab. The arms and
 * head share one layer, so they merge into a single silhouette, and the face is added to that
 * layer as details. The head's spots need a colour of their own and therefore a later layer. The
 * small animals come last, in front of the scene.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt OctopusLevel() {
    LevelArt level{"octopus", "Octopus", 0.095, {}};

    Layer sea{"Blue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    sea.details.push_back({Circle({1.9, 2.3}, 0.12), Detail::Style::Paper, 4});
    sea.details.push_back({Circle({2.15, 1.95}, 0.08), Detail::Style::Paper, 4});
    level.layers.push_back(sea);
    // The sand is paired with the same rounded square as the sea, so its lower corners follow the
    // picture's corners.
    Layer sand{
        "Yellow",
        {{Blob({{-2.75, -2.75}, {2.75, -2.75}, {2.75, -2.0}, {1.0, -1.85}, {-1.0, -2.15}, {-2.75, -1.95}}),
          RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}}};
    level.layers.push_back(sand);

    Layer weed{"GreenBlue"};
    weed.shapes.push_back(ThickCurve({{2.3, -2.1}, {2.05, -1.2}, {2.4, -0.4}, {2.15, 0.3}}, 0.42, 0.3));
    level.layers.push_back(weed);

    // Eight arms curl out from under the head, crossing one another.
    Layer octopus{"Purple"};
    for (int i = 0; i < 6; ++i) {
        // The six arms have x = -1.5, -0.9, -0.3, 0.3, 0.9 and 1.5. No value is zero, so each arm
        // clearly belongs to one side.
        const double x = -1.5 + 0.6 * i;
        const double side = x < 0 ? -1.0 : 1.0;
        // Each arm starts at 0.6 of its x, which keeps even the outermost roots, at 0.9, inside
        // the head. It then swings outwards by 0.35 and comes back to 0.05. The first one runs
        // through (-0.9, 0), (-1.5, -0.8), (-1.85, -1.4) and (-1.55, -1.75).
        octopus.shapes.push_back(ThickCurve(
            {{x * 0.6, 0.0}, {x, -0.8}, {x + side * 0.35, -1.4}, {x + side * 0.05, -1.75}}, 0.42, 0.28));
    }
    octopus.shapes.push_back(Ellipse({0.0, 0.85}, 1.35, 1.25));
    octopus.details.push_back({Circle({-0.45, 0.55}, 0.22), Detail::Style::Paper, 5});
    octopus.details.push_back({Circle({0.45, 0.55}, 0.22), Detail::Style::Paper, 5});
    // Both pupils are moved 0.03 to the right of their whites, so the octopus looks that way.
    octopus.details.push_back({Circle({-0.42, 0.55}, 0.1), Detail::Style::Dot});
    octopus.details.push_back({Circle({0.48, 0.55}, 0.1), Detail::Style::Dot});
    octopus.details.push_back({Curve({{-0.3, 0.1}, {0.0, -0.05}, {0.3, 0.1}}), Detail::Style::Line, 5});
    level.layers.push_back(octopus);
    Layer spots{"DarkPurple"};
    // Repeats the head ellipse from the octopus layer to bound the spots; the two must be changed
    // together.
    const PathFn head = Ellipse({0.0, 0.85}, 1.35, 1.25);
    spots.shapes.push_back({Circle({-0.55, 1.5}, 0.3), head});
    spots.shapes.push_back({Circle({0.45, 1.65}, 0.26), head});
    spots.shapes.push_back({Circle({1.05, 1.0}, 0.24), head});
    level.layers.push_back(spots);

    Layer star{"Orange", {Star({-2.0, -2.2}, 0.55, 0.26, 5, 10, 0.08)}};
    level.layers.push_back(star);
    Layer shell{"Pink", {Blob({{0.9, -2.0}, {1.6, -2.0}, {1.75, -2.45}, {1.25, -2.65}, {0.75, -2.45}})}};
    shell.details.push_back({Curve({{1.25, -2.05}, {1.25, -2.6}}), Detail::Style::Line, 4});
    level.layers.push_back(shell);
    Layer crab{"Red", {Ellipse({-2.0, 1.8}, 0.5, 0.32)}};
    crab.shapes.push_back(Circle({-2.45, 2.3}, 0.2));
    crab.shapes.push_back(Circle({-1.55, 2.3}, 0.2));
    crab.details.push_back({Circle({-2.15, 1.9}, 0.05), Detail::Style::Dot});
    crab.details.push_back({Circle({-1.85, 1.9}, 0.05), Detail::Style::Dot});
    level.layers.push_back(crab);
    return level;
}

}  // namespace levelart
