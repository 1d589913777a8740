#pragma once
#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "Shapes.h"

namespace levelart {

// A picture-sized yes/no image, one byte a pixel, row by row from the top.
struct Mask {
    int size = kPicturePx;
    std::vector<std::uint8_t> on = std::vector<std::uint8_t>(size_t(kPicturePx) * kPicturePx, 0);

    [[nodiscard]] bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < size && y < size && on[size_t(y) * size + x] != 0;
    }
    [[nodiscard]] long Count() const;
    void Subtract(const Mask& other);
    void Add(const Mask& other);
};

// Pixels at least half covered by the union of the shapes.
Mask RasteriseShapes(const std::vector<Shape>& shapes);
// Pixels at least half covered by the polylines (sheet units) drawn with a round brush of `radius` units.
Mask RasteriseStrokes(const std::vector<Polyline>& strokes, double radius);

// Euclidean distance in pixels from each set pixel to the nearest unset one (0 outside).
std::vector<float> DistanceInside(const Mask& mask);

// 4-connected components of the set pixels: label per pixel (-1 outside) and the component count.
struct Components {
    std::vector<int> label;
    int count = 0;
};
Components LabelComponents(const Mask& mask);

}  // namespace levelart
