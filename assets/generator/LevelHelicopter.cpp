/*
 * Builds a helicopter flying above two buildings with lit windows. The boom, cabin and fin share
 * one red layer and merge into a single body, and the glass, rotor and skids are placed on it in
 * later layers. Those parts use coordinates fitted by hand to the cabin ellipse, so moving or
 * resizing it means adjusting them too.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt HelicopterLevel() {
    LevelArt level{"helicopter", "Helicopter", 0.095, {}};

    Layer sky{"SkyBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);

    // The town below: two blocks with lit windows.
    Layer near{"Purple", {RoundedRect({-2.75, -2.75}, {-0.6, -1.0}, 0.05)}};
    level.layers.push_back(near);
    Layer far{"DarkBlue", {RoundedRect({-0.4, -2.75}, {2.75, -1.45}, 0.05)}};
    level.layers.push_back(far);
    Layer windows{"Yellow"};
    for (const Vec2 at : std::vector<Vec2>{
             {-2.35, -1.5}, {-1.45, -1.5}, {-2.35, -2.3}, {-1.45, -2.3}, {0.2, -2.15}, {2.05, -2.15}}) {
        // The listed points are window centres, each window being 0.5 wide and 0.44 high; the
        // first covers x from -2.6 to -2.1.
        windows.shapes.push_back(RoundedRect(at - Vec2{0.25, 0.22}, at + Vec2{0.25, 0.22}, 0.04));
    }
    level.layers.push_back(windows);

    Layer tail{"Red", {ThickCurve({{-0.5, 0.75}, {-1.6, 0.95}, {-2.3, 1.2}}, 0.45, 0.3)}};
    tail.shapes.push_back(Ellipse({0.35, 0.55}, 1.35, 0.85));
    tail.shapes.push_back(RoundedPolygon({{-2.55, 1.05}, {-2.25, 1.9}, {-1.95, 1.1}}, 0.08));
    level.layers.push_back(tail);
    const PathFn glass = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0.6, 0.45);
        cairo_line_to(cr, 0.6, 1.28);
        // The curve ends at x = 1.7, the cabin's right tip (0.35 + 1.35), and arrives there
        // vertically to follow the nose. Nothing bounds the glass to the cabin, so its top corner
        // at 1.28 is kept below the ellipse, which is at about 1.38 there.
        cairo_curve_to(cr, 1.3, 1.25, 1.7, 0.9, 1.7, 0.45);
        cairo_close_path(cr);
    };
    Layer cockpit{"Blue", {glass}};
    cockpit.gloss.push_back({Curve({{0.85, 1.05}, {1.15, 1.0}}), 0.7, 8});
    level.layers.push_back(cockpit);

    Layer rotor{"DarkPurple"};
    rotor.shapes.push_back(RoundedRect({-1.8, 1.55}, {2.5, 1.85}, 0.14));
    // The mast is centred on the cabin at x = 0.35. It overlaps the blade by 0.05 above and dips
    // into the cabin below, so no gap shows.
    rotor.shapes.push_back(RoundedRect({0.15, 1.3}, {0.55, 1.6}, 0.05));
    level.layers.push_back(rotor);
    Layer skids;
    skids.details.push_back({Curve({{-0.55, -0.55}, {1.35, -0.55}, {1.6, -0.35}}), Detail::Style::Line, 8});
    // The struts end at y = -0.2, just inside the cabin's lower edge, which joins the rail to the
    // body.
    skids.details.push_back({Curve({{-0.1, -0.55}, {-0.05, -0.2}}), Detail::Style::Line, 8});
    skids.details.push_back({Curve({{0.9, -0.55}, {0.85, -0.2}}), Detail::Style::Line, 8});
    level.layers.push_back(skids);

    Layer cloud{"Pink", {Cloud({-1.4, 2.2}, 1.6, 0.8)}};
    level.layers.push_back(cloud);
    return level;
}

}  // namespace levelart
