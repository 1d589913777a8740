#pragma once
#include <string>
#include <vector>

#include "Shapes.h"

namespace levelart {

// Line work drawn in outline ink on both the colourful and the grey picture.
struct Detail {
    enum class Style {
        Line,   // stroked in ink
        Dot,    // filled with ink
        Paper,  // filled with paper white and outlined (an eye's white)
    };
    PathFn path;
    Style style = Style::Line;
    double widthPx = 6;
    PathFn clip;  // keeps the line work inside a shape (the grid on a cone)

    Detail(PathFn p, Style s = Style::Line, double width = 6, PathFn inside = {})
        : path(std::move(p)), style(s), widthPx(width), clip(std::move(inside)) {}
};

// A white highlight on the colourful picture only.
struct Gloss {
    PathFn path;
    double alpha = 0.55;
    double widthPx = 0;  // 0 fills the path, otherwise strokes it
};

// One layer of the picture, painted in order; a later layer covers earlier ones.
// A layer with a pen colour is one path of the level; one without is only line work.
struct Layer {
    Layer() = default;
    explicit Layer(std::string penColor, std::vector<Shape> pieces = {})
        : color(std::move(penColor)), shapes(std::move(pieces)) {}

    std::string color;
    std::vector<Shape> shapes;
    std::vector<Detail> details;
    std::vector<Gloss> gloss;
};

struct LevelArt {
    std::string id;    // file stem: levels/<id>.json and levels/<id>/*.png
    std::string name;  // shown to the player
    double radius = 0.14;
    std::vector<Layer> layers;
};

// Every level, from simple to rich.
std::vector<LevelArt> AllLevels();

}  // namespace levelart
