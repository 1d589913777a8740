#pragma once
#include <cstdint>

namespace engine {

// A colour as four floats from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    friend constexpr bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // The engine's yellow, used to highlight keys in log lines.
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
};

[[nodiscard]] Color Lerp(const Color& a, const Color& b, float t);

// Hue, saturation and value, each 0..1, hue 0 = red.
struct Hsv {
    float h = 0, s = 0, v = 0;
};
[[nodiscard]] Hsv RgbToHsv(const Color& c);
[[nodiscard]] Color HsvToRgb(const Hsv& hsv, float alpha = 1.0f);

// 8-bit RGBA, the texture storage format.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};
[[nodiscard]] Color32 ToColor32(const Color& c);
[[nodiscard]] Color FromColor32(const Color32& c);

}  // namespace engine
