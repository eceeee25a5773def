#pragma once

// What every module reports to. Safe on any thread.
//
//     MyLog::LogError("no hero {0}: {1}", id, error);
//
// A text on its own is written as it is; with arguments it is a format. An entry goes to the sink of its level if one
// is set, else to the default log, and to the process's console (base/Log.h) while there is no log at all.

#include "base/Format.h"
#include "base/Ref.h"

namespace game {

class ILog;
class UnShowLogBlock;

namespace MyLog {

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

template <class First, class... Rest>
void Log(std::string_view format, const First& first, const Rest&... rest) {
    Log(Format(format, first, rest...));
}
template <class First, class... Rest>
void LogWarning(std::string_view format, const First& first, const Rest&... rest) {
    LogWarning(Format(format, first, rest...));
}
template <class First, class... Rest>
void LogError(std::string_view format, const First& first, const Rest&... rest) {
    LogError(Format(format, first, rest...));
}

// The debug levels leave no trace in the client.
void LogDebug(std::string_view, const auto&...) {}
void LogDebugWarning(std::string_view, const auto&...) {}
void LogDebugError(std::string_view, const auto&...) {}

void LogDebugErrorReleaseWarning(std::string_view format, const auto&... args) {
    LogWarning(format, args...);
}

using Sink = std::function<void(std::string_view)>;

/// An empty sink sends its level back to the default log.
void SetSinks(Sink log, Sink warning, Sink error);

/// The default log: the one that was set, else the registry's "Mylog", else null while the registry has no creator.
Ref<ILog> DefaultLog();
void SetDefaultLog(Ref<ILog> log);

UnShowLogBlock BeginUnShowBlock();

} // namespace MyLog

/// Where a callback was written, for the log.
template <class Signature>
std::string CallbackName(const std::function<Signature>& callback) {
    return FullTypeName(callback.target_type());
}

} // namespace game
