/*
 * Builds a fire-breathing dragon in front of hills. The dragon's parts are written in coordinates
 * of their own and passed through `moved`, which shifts them 0.5 to the left, while sky, hills and
 * flame are placed directly on the sheet. Spikes, wing and horn are pushed before the dragon so
 * that its green shapes cover their roots; belly and fire come after it.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt DragonLevel() {
    LevelArt level{"dragon", "Dragon", 0.09, {}};

    Layer sky{"SkyBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    // The second path repeats the sky's rounded rectangle, so the hills keep its rounded lower
    // corners; change the two together.
    Layer hills{"DarkPurple",
                {{Blob({{-2.75, -2.75},
                        {2.75, -2.75},
                        {2.75, -1.6},
                        {1.2, -1.2},
                        {-0.6, -1.9},
                        {-2.0, -1.3},
                        {-2.75, -1.6}}),
                  RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}}};
    level.layers.push_back(hills);

    // The beast stands left of centre, leaving room for its fire.
    auto moved = [](PathFn path) { return Moved(std::move(path), {-0.5, 0.0}); };
    // Spikes down the back, under the body's outline.
    Layer spikes{"Purple"};
    // Each base lies 0.3 below its point, reaching into the body that is painted over it later.
    for (const Vec2 at : std::vector<Vec2>{{-1.85, 0.05}, {-1.3, 0.3}, {0.45, 0.6}}) {
        spikes.shapes.push_back(moved(
            RoundedPolygon({at + Vec2{-0.38, -0.3}, at + Vec2{-0.05, 0.6}, at + Vec2{0.38, -0.3}}, 0.1)));
    }
    level.layers.push_back(spikes);
    Layer wing{
        "GreenBlue",
        {moved(RoundedPolygon(
            {{-1.0, 0.3}, {-2.2, 2.3}, {-1.3, 1.85}, {-0.75, 2.5}, {-0.2, 1.85}, {0.3, 2.55}, {0.2, 0.35}},
            0.1))}};
    level.layers.push_back(wing);

    // A horn behind the head.
    Layer horn{"Orange", {moved(RoundedPolygon({{1.3, 1.5}, {1.15, 2.4}, {2.0, 1.6}}, 0.1))}};
    level.layers.push_back(horn);
    // Already shifted here, so it must not go through `moved` again; the belly is bounded by it
    // and needs the same shift to line up.
    const PathFn body = moved(Blob({{-1.8, -0.2},
                                    {-0.6, 0.35},
                                    {0.7, 0.4},
                                    {1.35, 1.1},
                                    {1.75, 1.35},
                                    {1.85, 0.8},
                                    {1.3, -0.1},
                                    {0.6, -1.1},
                                    {-1.2, -1.15}}));
    Layer dragon{"Green", {body}};
    dragon.shapes.push_back(
        moved(ThickCurve({{-1.5, -0.7}, {-2.05, -0.95}, {-2.2, -0.35}, {-1.95, -0.1}}, 0.4, 0.2)));
    // The head's centre moves from x 1.8 to 1.3, so its front ends near 1.9 instead of 2.4, which
    // leaves space up to the sky's edge at 2.75.
    dragon.shapes.push_back(moved(Ellipse({1.8, 1.3}, 0.6, 0.42, -15)));
    dragon.shapes.push_back(moved(RoundedRect({-0.95, -1.7}, {-0.5, -0.9}, 0.15)));
    dragon.shapes.push_back(moved(RoundedRect({0.25, -1.7}, {0.7, -0.9}, 0.15)));
    dragon.details.push_back({moved(Circle({1.75, 1.5}, 0.08)), Detail::Style::Dot});
    dragon.details.push_back({moved(Circle({2.3, 1.2}, 0.05)), Detail::Style::Dot});
    level.layers.push_back(dragon);
    // The ellipse reaches down to about -1.2, slightly past the body's underside; bounding it by
    // body keeps the yellow off the legs, which are separate shapes.
    Layer belly{"Yellow", {{moved(Ellipse({0.0, -0.75}, 1.25, 0.45, 8)), body}}};
    level.layers.push_back(belly);

    // Fire from its mouth.
    const PathFn flame =
        Blob({{1.75, 1.25}, {2.3, 1.8}, {2.75, 2.05}, {2.55, 1.3}, {2.75, 0.5}, {2.1, 0.75}});
    // The flame is not shifted: it starts at x 1.75, inside the moved head, so a different shift
    // for the dragon means placing the flame anew.
    Layer fire{"Red", {flame}};
    level.layers.push_back(fire);
    return level;
}

}  // namespace levelart
