/*
 * Holds the shared UI colours, as markup text and as Color values, and wraps text in a colour tag.
 * The Color overload turns its channels into hex and hands over to the text one.
 */
#pragma once

#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/math/Color.h"

namespace game::ColorUtils {

constexpr std::string_view RED = "#ff6666";
constexpr std::string_view GREEN = "#4fffc3";
constexpr std::string_view YELLOW = "#ffe958";
constexpr std::string_view POWER = "#89774b";
constexpr std::string_view LevelPro = "#4fffc3";

constexpr Color GrayColor{0.64f, 0.66f, 0.66f};
// The alpha is 89 / 255.
constexpr Color OutLineGrayColor{0, 0, 0, 0.34901962f};
constexpr Color RedColor{1, 0.4f, 0.4f};
constexpr Color GreenColor{0.31f, 1, 0.76f};

/// The text in the markup of that colour.
inline std::string GetColorContent(std::string_view text, std::string_view color) {
    return Format("<color={0}>{1}</color>", color, text);
}

/// Alpha is ignored.
inline std::string GetColorContent(std::string_view text, Color color) {
    // Clamping keeps each channel within two hex digits. RedColor gives 255, 102, 102, and so
    // #ff6666, the same as RED.
    const auto byte = [](float channel) { return ToInt(Clamp01(channel) * 255); };
    return GetColorContent(text, Format("#{0:x2}{1:x2}{2:x2}", byte(color.r), byte(color.g), byte(color.b)));
}

} // namespace game::ColorUtils
