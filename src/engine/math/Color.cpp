/*
 * Reads colors from names or hex digits, and writes float channels back as a packed integer or hex
 * text; both outputs round through the same helper, so their bytes agree.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace game {

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#fff"},     {"black", "#000"},     {"clear", "#0000"},    {"red", "#f00"},
    {"green", "#008000"},  {"lime", "#0f0"},      {"blue", "#00f"},      {"yellow", "#ff0"},
    {"cyan", "#0ff"},      {"magenta", "#f0f"},   {"grey", "#808080"},   {"gray", "#808080"},
    {"silver", "#c0c0c0"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"brown", "#a52a2a"},
};

// Setting bit 0x20 lowers ASCII capitals; this is exact only while the table's names are lowercase
// letters.
bool SameLetters(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](char a, char b) { return (a | 0x20) == b; });
}

// Clamps to 0..1 and rounds, so 0.5 gives 128; NaN fails the comparison and becomes 0.
uint32_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint32_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, hex] : NamedColors)
            if (SameLetters(text, name))
                return Parse(hex);
        return {};
    }
    text.remove_prefix(1);
    const size_t digits = text.size() == 3 || text.size() == 4 ? 1 : text.size() == 6 || text.size() == 8 ? 2 : 0;
    if (digits == 0)
        return {};
    // Alpha stays 255 when the text has only three or six digits.
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return {};
        // Doubles the digit: 8 becomes 0x88, f becomes 255.
        if (digits == 1)
            channels[i] *= 0x11;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

uint32_t Color::Packed() const {
    // Red is the lowest byte: opaque red is 0xFF0000FF.
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

// Writes no leading '#', which Parse needs before digits.
std::string Color::ToHex() const {
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return text;
}

} // namespace game
