#pragma once

#include "base/Format.h"

#include <functional>

namespace game {

namespace StringExt {

/// Format for texts from tables: a bad one is logged and gives the empty text.
std::string SafeFormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string SafeFormat(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return SafeFormatList(format, {list, sizeof...(Args)});
}

} // namespace StringExt

namespace StringExtern {

/// Starts with "http:" or "https:", in any case.
bool isURL(std::string_view text);

} // namespace StringExtern

namespace MathHalp {

/// A number of bytes as "512B", "1.50K" or "2.00M".
std::string toSpaceString(int64_t size);

} // namespace MathHalp

namespace CommonUtils {

/// Replaces each region between the markers, with the markers, by what `resolve` gives for the text inside; by nothing
/// when there is no such function.
std::string GetStringAreaValue(std::string_view content, std::string_view startMarker, std::string_view endMarker,
                               const std::function<std::string(const std::string&)>& resolve);

/// The text between the first `startMsg` and the last `endMsg`, or the end when that is empty. False when there is
/// none.
bool TryGetUrlArea(std::string_view url, std::string_view startMsg, std::string_view endMsg, std::string& area);

} // namespace CommonUtils

} // namespace game
