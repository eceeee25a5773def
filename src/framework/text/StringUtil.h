#pragma once

#include "base/Bytes.h"
#include "base/Enum.h"
#include "base/Format.h"

namespace game::StringUtil {

/// Format for texts from tables: a bad one is logged and comes back as it is.
std::string SafeFormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string SafeFormat(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return SafeFormatList(format, {list, sizeof...(Args)});
}

/// The same into `out`, keeping its room; neither the format nor an argument may lie in it.
void SafeFormatListInto(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
void SafeFormatInto(std::string& out, std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    SafeFormatListInto(out, format, {list, sizeof...(Args)});
}

/// "{1,2,3}". A text is given back as it is, and empty elements at the start leave no trace.
template <class Sequence>
std::string GetCollectString(const Sequence& sequence) {
    if constexpr (std::is_convertible_v<const Sequence&, std::string_view>) {
        return std::string(std::string_view(sequence));
    } else {
        std::string text;
        for (const auto& element : sequence) {
            if (!text.empty())
                text += ',';
            FormatArg(element).AppendTo(text);
        }
        return "{" + text + "}";
    }
}

/// The width of a name: 1 for each 16-bit unit below 255, and 2 for any other.
int ComputNameCharCount(std::string_view name);

/// The name of the value, unless a `DescriptionOf(value)` beside the enumeration gives a text for it.
template <NamedEnum E>
std::string EnumToDescription(E value) {
    if constexpr (requires { DescriptionOf(value); })
        if (std::string description(DescriptionOf(value)); !description.empty())
            return description;
    return EnumName(value);
}

/// Cuts at the last ".", even one in a folder's name, unless that is the first character.
std::string RemoveFileExt(std::string_view path);
/// Splits at the last "/". Always true.
bool PirsDirFile(std::string_view path, std::string& dir, std::string& fileName);

namespace Base64 {

inline std::string EncodeBase64(std::string_view text) {
    return ToBase64(AsBytes(text));
}

} // namespace Base64

} // namespace game::StringUtil
