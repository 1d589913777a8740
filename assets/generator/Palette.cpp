#include "Palette.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace levelart {

Palette Palette::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    const nlohmann::json doc = nlohmann::json::parse(in);
    Palette palette;
    for (const auto& entry : doc.at("colors")) {
        const auto& paint = entry.at("inSide");
        palette.paints_[entry.at("penColor").get<std::string>()] = {
            paint.at(0).get<double>(), paint.at(1).get<double>(), paint.at(2).get<double>()};
    }
    return palette;
}

Rgb Palette::Paint(const std::string& penColor) const {
    const auto it = paints_.find(penColor);
    if (it == paints_.end()) throw std::runtime_error("no paint colour for pen " + penColor);
    return it->second;
}

}  // namespace levelart
