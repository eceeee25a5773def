/*
 * Formats texts without letting an `Error` escape, measures names and splits paths. The format
 * functions catch that error, log it and fall back to the raw format; nothing here keeps state
 * between calls.
 */
#include "framework/text/StringUtil.h"

#include "base/FormatInto.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"

namespace game::StringUtil {

std::string SafeFormatList(std::string_view format, std::span<const FormatArg> args) {
    try {
        return FormatList(format, args);
    } catch (const Error& error) {
        MyLog::LogError("str format :{0} error , args :{1},e:{2}", format, args.size(), error);
        return std::string(format);
    }
}

void SafeFormatListInto(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    try {
        FormatListInto(out, format, args);
    } catch (const Error& error) {
        MyLog::LogError("str format :{0} error , args :{1},e:{2}", format, args.size(), error);
        // Overwrites `out`, so no half-formatted text is left in it.
        out.assign(format);
    }
}

int ComputNameCharCount(std::string_view name) {
    int width = 0;
    for (const char16_t unit : ToUtf16(name))
        width += unit > 254 ? 2 : 1;
    return width;
}

std::string RemoveFileExt(std::string_view path) {
    // Without a dot, `rfind` gives npos and the whole path is kept. "a.b/c" becomes "a".
    const size_t dot = path.rfind('.');
    return std::string(dot == 0 ? path : path.substr(0, dot));
}

bool PirsDirFile(std::string_view path, std::string& dir, std::string& fileName) {
    const size_t slash = path.rfind('/');
    // The path may be a view of either output.
    std::string folder(path.substr(0, slash == std::string_view::npos ? 0 : slash));
    // Without a slash, npos + 1 wraps to 0: the whole path is the file name and the folder is
    // empty.
    fileName = std::string(path.substr(slash + 1));
    dir = std::move(folder);
    return true;
}

} // namespace game::StringUtil
