/*
 * Builds a picture of three wrapped boxes and a balloon against a wall. A helper spreads each gift
 * over two layers, one for the box and one for its trimmings, so that the two can have different
 * colours. The layers are created first, filled by reference, and appended to the level only when
 * all three gifts are in place, each box directly before its ribbon.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// A box with a ribbon crossing it and a bow on top: the box to one layer, ribbon and bow to another.
void AddGift(Layer& box, Layer& ribbon, Vec2 min, Vec2 max, double band) {
    const PathFn shape = RoundedRect(min, max, 0.08);
    const Vec2 mid = (min + max) * 0.5;
    box.shapes.push_back(shape);
    // The band runs 1 unit past the box at both ends and is paired with the box outline, which
    // bounds it, so its ends follow the rounded edge. The first gift has its middle at x = -1.325
    // and a band of 0.36, giving -1.505 to -1.145.
    ribbon.shapes.push_back(
        {RoundedRect({mid.x - band / 2, min.y - 1}, {mid.x + band / 2, max.y + 1}, 0.0), shape});
    ribbon.shapes.push_back(
        {RoundedRect({min.x - 1, mid.y - band / 2}, {max.x + 1, mid.y + band / 2}, 0.0), shape});
    // The bow has a fixed size, 0.55 to each side and 0.4 up, whatever the box measures. The first
    // gift's bow therefore tops out at -0.2 + 0.4 = 0.2, just under the third box at 0.3.
    const Vec2 knot{mid.x, max.y};
    ribbon.shapes.push_back(RoundedPolygon({knot, knot + Vec2{-0.55, 0.4}, knot + Vec2{-0.55, -0.05}}, 0.08));
    ribbon.shapes.push_back(RoundedPolygon({knot, knot + Vec2{0.55, 0.4}, knot + Vec2{0.55, -0.05}}, 0.08));
}

}  // namespace

LevelArt GiftsLevel() {
    LevelArt level{"gifts", "Gifts", 0.095, {}};

    Layer wall{"Purple", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(wall);

    Layer balloon{"Orange", {BalloonBody({1.85, 1.85}, 0.55, 0.65, -10)}};
    level.layers.push_back(balloon);
    Layer string;
    // Takes the same arguments as the balloon's body; if they differ, the string no longer starts
    // at the balloon.
    const Vec2 neck = BalloonNeck({1.85, 1.85}, 0.55, 0.65, -10);
    string.details.push_back(
        {Curve({neck, neck + Vec2{-0.1, -0.5}, neck + Vec2{0.1, -1.1}}), Detail::Style::Line, 4});
    level.layers.push_back(string);

    Layer red{"Red"}, pink{"Pink"}, blue{"Blue"}, sky{"SkyBlue"}, green{"Green"}, yellow{"Yellow"};
    AddGift(red, pink, {-2.55, -2.55}, {-0.1, -0.2}, 0.36);
    AddGift(blue, sky, {0.15, -2.55}, {2.6, -0.55}, 0.34);
    AddGift(green, yellow, {-2.3, 0.3}, {0.1, 2.25}, 0.34);
    for (Layer* layer : {&red, &pink, &blue, &sky, &green, &yellow}) level.layers.push_back(*layer);
    return level;
}

}  // namespace levelart
