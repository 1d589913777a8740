#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Hsv RgbToHsv(const Color& c) {
    const float maxc = std::max({c.r, c.g, c.b});
    const float minc = std::min({c.r, c.g, c.b});
    const float delta = maxc - minc;
    Hsv out;
    out.v = maxc;
    out.s = maxc > 0 ? delta / maxc : 0.0f;
    if (delta <= 0) return out;
    float h;
    if (maxc == c.r)
        h = (c.g - c.b) / delta;
    else if (maxc == c.g)
        h = 2.0f + (c.b - c.r) / delta;
    else
        h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    if (h < 0) h += 1.0f;
    out.h = h;
    return out;
}

Color HsvToRgb(const Hsv& hsv, float alpha) {
    float h = hsv.h - std::floor(hsv.h);  // the hue circle wraps
    const float s = std::clamp(hsv.s, 0.0f, 1.0f);
    const float v = hsv.v;
    const float scaled = h * 6.0f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

Color32 ToColor32(const Color& c) {
    // Rounds half away from zero like std::lround, without the library call (sprites are drawn a texel at a
    // time): the value is never negative, and its sum with 0.5 is exact in double. NaN becomes 0.
    auto b = [](float x) {
        const float v = x > 0.0f ? std::min(x, 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(static_cast<double>(v * 255.0f) + 0.5);
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color FromColor32(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace engine
