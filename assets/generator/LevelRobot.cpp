/*
 * Builds the robot's head and upper body, pushing the layers from back to front. The first layer
 * holds the neck and the antenna rod besides the ears, so the ball, face and body that follow
 * cover the ends of those parts. Loops place the repeated and mirrored pieces.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt RobotLevel() {
    LevelArt level{"robot", "Robot", 0.12, {}};

    Layer ears{"DarkBlue"};
    ears.shapes.push_back(RoundedRect({-2.55, 0.25}, {-1.7, 1.35}, 0.15));
    ears.shapes.push_back(RoundedRect({1.7, 0.25}, {2.55, 1.35}, 0.15));
    // The neck runs from y = -1.0 to -0.45, past the body's top at -0.9 and the head's bottom at
    // -0.55, so no gap opens between them.
    ears.shapes.push_back(RoundedRect({-0.5, -1.0}, {0.5, -0.45}, 0.05));
    ears.details.push_back({Curve({{0.0, 2.1}, {0.0, 2.45}}), Detail::Style::Line, 10});
    level.layers.push_back(ears);

    Layer ball{"Orange", {Circle({0.0, 2.58}, 0.3)}};
    ball.gloss.push_back({Circle({-0.09, 2.68}, 0.07), 0.8, 0});
    level.layers.push_back(ball);

    const PathFn head = RoundedRect({-1.85, -0.55}, {1.85, 2.1}, 0.4);
    Layer face{"SkyBlue", {head}};
    for (const Vec2 at : std::vector<Vec2>{{-1.6, 1.85}, {1.6, 1.85}, {-1.6, -0.3}, {1.6, -0.3}}) {
        face.details.push_back({Circle(at, 0.06), Detail::Style::Dot});
    }
    face.gloss.push_back({Curve({{-1.4, 0.3}, {-1.42, 1.0}, {-1.25, 1.6}}), 0.55, 12});
    level.layers.push_back(face);

    Layer body{"GreenBlue",
               {RoundedPolygon({{-2.2, -2.75}, {2.2, -2.75}, {1.85, -0.9}, {-1.85, -0.9}}, 0.25)}};
    body.details.push_back({RoundedRect({-0.9, -2.2}, {0.9, -1.3}, 0.1), Detail::Style::Paper, 6});
    for (double x : {-0.5, 0.0, 0.5}) {
        body.details.push_back({Circle({x, -1.75}, 0.12), Detail::Style::Dot});
    }
    level.layers.push_back(body);

    Layer eyes{"Yellow"};
    for (double s : {-1.0, 1.0}) {
        eyes.shapes.push_back(Circle({s * 0.8, 1.25}, 0.42));
        eyes.details.push_back({Circle({s * 0.8, 1.25}, 0.16), Detail::Style::Dot});
        // The eyes are mirrored by s but their highlights are not: both shift 0.12 to the left, to
        // x = -0.92 and 0.68, so the light seems to come from one side.
        eyes.gloss.push_back({Circle({s * 0.8 - 0.12, 1.38}, 0.07), 0.9, 0});
    }
    level.layers.push_back(eyes);

    Layer mouth{"Red", {RoundedRect({-0.8, 0.0}, {0.8, 0.45}, 0.15)}};
    for (double x : {-0.4, 0.0, 0.4}) {
        mouth.details.push_back({Curve({{x, 0.0}, {x, 0.45}}), Detail::Style::Line, 5});
    }
    level.layers.push_back(mouth);
    return level;
}

}  // namespace levelart
