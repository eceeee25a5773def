/*
 * Keeps a colour as four floats and does component-wise arithmetic on it, with nothing clamped, so
 * sums can leave the range from 0 to 1.
 */
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Channels from 0 to 1, alpha not premultiplied. Arithmetic works on all four.
struct Color {
    // A default colour is fully transparent and equals Clear, while the constructor below makes an
    // opaque one when alpha is left out.
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Byte 51 becomes 0.2 and byte 255 exactly 1.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common English colour name, in any case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Red in the lowest byte.
    uint32_t Packed() const;
    /// "RRGGBBAA".
    std::string ToHex() const;

    constexpr bool operator==(const Color&) const = default;
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    // Alpha is scaled too, so halving an opaque colour also makes it half transparent.
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};
// Defined after the struct, because a constexpr object of Color needs the complete type.
inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0},
    Color::Grey{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1},
    Color::Yellow{1, 0.92f, 0.016f};

constexpr Color Lerp(Color from, Color to, float t) {
    // Halfway from White to Clear is 0.5 in all four channels.
    return from + (to - from) * Clamp01(t);
}

} // namespace game
