#pragma once
#include <map>
#include <string>

namespace levelart {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The paint colour of every pen colour name, read from assets/colors.json so pictures match the paint.
class Palette {
public:
    static Palette Load(const std::string& path);

    [[nodiscard]] Rgb Paint(const std::string& penColor) const;
    [[nodiscard]] bool Has(const std::string& penColor) const { return paints_.count(penColor) != 0; }

private:
    std::map<std::string, Rgb> paints_;
};

}  // namespace levelart
