#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace levelart {

namespace {

// Snapped to the 8-bit value the game's textures hold, so picture and paint match to the last bit
// (cairo would otherwise round 0.922 * 255 up where the game rounds it down).
double ToByteLevel(double c) {
    return double(std::lround(std::clamp(float(c), 0.0f, 1.0f) * 255.0f)) / 255.0;
}

}  // namespace

Palette Palette::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    const nlohmann::json doc = nlohmann::json::parse(in);
    Palette palette;
    for (const auto& entry : doc.at("colors")) {
        const auto& paint = entry.at("inSide");
        palette.paints_[entry.at("penColor").get<std::string>()] = {ToByteLevel(paint.at(0).get<double>()),
                                                                    ToByteLevel(paint.at(1).get<double>()),
                                                                    ToByteLevel(paint.at(2).get<double>())};
    }
    return palette;
}

Rgb Palette::Paint(const std::string& penColor) const {
    const auto it = paints_.find(penColor);
    if (it == paints_.end()) throw std::runtime_error("no paint colour for pen " + penColor);
    return it->second;
}

}  // namespace levelart
