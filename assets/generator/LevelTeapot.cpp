/*
 * Builds a tea table: cloth, pot, lid, cup, saucer and cookies, with steam as plain lines. The
 * pot's ellipse is kept in a variable since it both fills the body and trims the decorated band.
 * Layers that rest on or against something are pushed after it.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt TeapotLevel() {
    LevelArt level{"teapot", "Teapot", 0.1, {}};

    Layer cloth{"Yellow", {RoundedRect({-2.75, -2.75}, {2.75, -1.45}, 0.2)}};
    cloth.details.push_back({Curve({{-2.6, -2.1}, {2.6, -2.1}}), Detail::Style::Line, 4});
    level.layers.push_back(cloth);

    const PathFn pot = Ellipse({-0.45, -0.25}, 1.55, 1.3);
    Layer body{"Blue", {pot}};
    body.shapes.push_back(ThickCurve({{0.95, -0.6}, {1.55, -0.3}, {1.85, 0.5}, {2.25, 0.75}}, 0.45, 0.3));
    body.shapes.push_back(ThickCurve({{-1.85, 0.55}, {-2.55, 0.6}, {-2.65, -0.35}, {-1.9, -0.85}}, 0.28));
    body.gloss.push_back({Curve({{-1.55, 0.2}, {-1.25, 0.65}, {-0.8, 0.85}}), 0.5, 12});
    level.layers.push_back(body);

    // The rectangle is wider than the pot, -2.1 to 1.2 against -2.0 to 1.1, so that the pot's
    // outline shapes the band's ends.
    Layer band{"SkyBlue", {{RoundedRect({-2.1, -0.85}, {1.2, 0.05}, 0.0), pot}}};
    level.layers.push_back(band);
    Layer flowers{"Pink"};
    // The flowers sit on the band's midline, (-0.85 + 0.05) / 2 = -0.4.
    for (double x : {-1.35, 0.45}) flowers.shapes.push_back(Star({x, -0.4}, 0.3, 0.17, 5, 0, 0.06));
    level.layers.push_back(flowers);

    // The lid is centred on the pot's top, -0.25 + 1.3 = 1.05.
    Layer lid{"DarkBlue", {Ellipse({-0.45, 1.05}, 0.95, 0.28)}};
    lid.shapes.push_back(Circle({-0.45, 1.45}, 0.22));
    level.layers.push_back(lid);

    Layer cup{"Red", {RoundedPolygon({{1.05, -1.1}, {2.45, -1.1}, {2.2, -2.05}, {1.3, -2.05}}, 0.18)}};
    cup.shapes.push_back(ThickCurve({{2.35, -1.3}, {2.75, -1.45}, {2.35, -1.85}}, 0.16));
    level.layers.push_back(cup);
    // Pushed after the cup so that the saucer covers its foot at y -2.05.
    Layer saucer{"Green", {Ellipse({1.75, -2.15}, 1.0, 0.24)}};
    level.layers.push_back(saucer);

    Layer cookies{"Orange"};
    cookies.shapes.push_back(Circle({-2.1, -2.15}, 0.42));
    cookies.shapes.push_back(Circle({-1.25, -2.3}, 0.38));
    for (const Vec2 at : std::vector<Vec2>{{-2.2, -2.0}, {-1.95, -2.3}, {-1.3, -2.15}, {-1.15, -2.45}}) {
        cookies.details.push_back({Circle(at, 0.05), Detail::Style::Dot});
    }
    level.layers.push_back(cookies);

    Layer steam;
    steam.details.push_back(
        {Curve({{2.4, 0.1}, {2.2, 0.6}, {2.5, 1.1}, {2.3, 1.6}}), Detail::Style::Line, 4});
    steam.details.push_back({Curve({{1.8, -0.8}, {1.65, -0.4}, {1.85, 0.0}}), Detail::Style::Line, 4});
    level.layers.push_back(steam);
    return level;
}

}  // namespace levelart
