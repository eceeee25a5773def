#pragma once

// The forms of base/Json.h that report a failure rather than throw it, and a layout for reading JSON in a log.

#include "base/Bytes.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"

#include <string>
#include <string_view>

namespace game {

namespace JsonHelp {

/// The content of a file. What does not parse is logged as an error and gives `T{}`.
template <class T>
T Parse(ByteView bytes) {
    try {
        return FromJson<T>(WithoutByteOrderMark(AsText(bytes)));
    } catch (const Error& error) {
        MyLog::LogError("pirse SerializerTypeConfig error:{0}", error);
        return T{};
    }
}

/// False, with `v` reset, for a blank text and, after a warning, for one that does not parse.
template <class T>
bool DeSerialize(std::string_view jsonStr, T& v) {
    v = T{};
    if (IsBlank(jsonStr))
        return false;
    try {
        v = FromJson<T>(jsonStr);
        return true;
    } catch (const Error& error) {
        MyLog::LogWarning("JsonHelp DeSerialize message=" + error.message());
        return false;
    }
}

} // namespace JsonHelp

namespace JsonFormat {

/// One value to a line, indented with tabs. It goes by the characters alone, also inside strings.
std::string JsonTree(std::string_view json);
std::string TreeLevel(int level);

} // namespace JsonFormat
} // namespace game
