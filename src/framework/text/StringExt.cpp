/*
 * Holds independent text helpers that share no state: formatting that logs bad formats, a check
 * for web addresses, sizes for display, and two ways to handle the text between markers.
 */
#include "framework/text/StringExt.h"

#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringUtil.h"

namespace game {

// Gives an empty string when formatting throws an Error. The broken format is logged as an
// argument, not used as the format, so its placeholders are not parsed again.
std::string StringExt::SafeFormatList(std::string_view format, std::span<const FormatArg> args) {
    try {
        return FormatList(format, args);
    } catch (const Error&) {
        if (args.size() == 1)
            MyLog::LogError("String SafeFormat format={0},arg0={1}", format, args[0]);
        else if (args.size() == 2)
            MyLog::LogError("String SafeFormat format={0},arg1={1},arg1={2}", format, args[0], args[1]);
        else if (args.size() == 3)
            MyLog::LogError("String SafeFormat format={0},arg0={1},arg1={2},arg2={3}", format, args[0], args[1],
                            args[2]);
        else
            MyLog::LogError("String SafeFormat format={0},args={1}", format, StringUtil::GetCollectString(args));
        return {};
    }
}

// Looks at the scheme only, so "http:" alone passes. substr shortens itself for a text under five
// characters.
bool StringExtern::isURL(std::string_view text) {
    return EqualsIgnoreCase(text.substr(0, 5), "http:") || EqualsIgnoreCase(text.substr(0, 6), "https:");
}

// 1023 gives "1023B", 1536 gives "1.50K" and 1048576 gives "1.00M". M is the largest unit, and
// negative sizes stay in bytes.
std::string MathHalp::toSpaceString(int64_t size) {
    constexpr double K = 1024;
    const auto bytes = static_cast<double>(size);
    if (bytes >= K * K)
        return Format("{0:f2}M", bytes / K / K);
    return bytes >= K ? Format("{0:f2}K", bytes / K) : Format("{0}B", size);
}

// Replaces each marked area, markers included, by what `resolve` makes of its inside. With markers
// "<" and ">", "a<x>b" becomes "a1b" if x resolves to 1. Without `resolve` the area is just
// removed; with an empty start marker the content comes back unchanged.
std::string CommonUtils::GetStringAreaValue(std::string_view content, std::string_view startMarker,
                                            std::string_view endMarker,
                                            const std::function<std::string(const std::string&)>& resolve) {
    // One pass, so that a stray marker in a table's text or in a value cannot keep it going for ever.
    std::string result;
    while (!startMarker.empty()) {
        const size_t start = content.find(startMarker);
        // Wraps to a meaningless value when `start` is npos, but is not used then.
        const size_t inside = start + startMarker.size();
        const size_t end = start == std::string_view::npos ? start : content.find(endMarker, inside);
        // An area that is never closed stays in the text as it is, with its start marker.
        if (end == std::string_view::npos)
            break;
        result += content.substr(0, start);
        if (resolve)
            result += resolve(std::string(content.substr(inside, end - inside)));
        content.remove_prefix(end + endMarker.size());
    }
    return result += content;
}

// Runs from the first start marker to the last end marker: for "a=1&b=2&c" with "a=" and "&" the
// area is "1&b=2". An empty end marker means the end of the url.
bool CommonUtils::TryGetUrlArea(std::string_view url, std::string_view startMsg, std::string_view endMsg,
                                std::string& area) {
    const int start = IndexOf(url, startMsg);
    const int inside = start + static_cast<int>(startMsg.size());
    const int end = endMsg.empty() ? static_cast<int>(url.size()) : LastIndexOf(url, endMsg);
    // Also refuses an empty area and an end marker that lies before the start; `area` is then
    // emptied.
    const bool found = start >= 0 && end > inside;
    area = found ? Substring(url, inside, end - inside) : std::string();
    return found;
}

} // namespace game
