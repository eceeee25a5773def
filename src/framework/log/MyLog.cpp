/*
 * Sends the entries of all three levels through one `Write`, which the level functions give their
 * sink and log method as member pointers. The sinks and the default log share a mutex that is held
 * only to copy or swap them, so a sink may itself log or replace the sinks without a deadlock.
 */
#include "framework/log/MyLog.h"

#include "base/Log.h"
#include "framework/log/Logger.h"

#include <mutex>

namespace game::MyLog {

namespace {

struct Front {
    std::mutex mutex;
    Sink _Log;
    Sink _LogWarning;
    Sink _LogError;
    Ref<ILog> mLog;
};

Front& TheFront() {
    [[clang::no_destroy]] static Front front;
    return front;
}

/// A copy, so that no lock is held while an entry is written.
template <class T>
T Read(T Front::* member) {
    const std::lock_guard lock(TheFront().mutex);
    return TheFront().*member;
}

void Write(Sink Front::* levelSink, void (ILog::*write)(std::string_view), Severity severity, std::string_view text) {
    if (const Sink sink = Read(levelSink))
        sink(text);
    else if (const Ref<ILog> log = DefaultLog())
        (*log.*write)(text);
    else
        console::Write(severity, text);
}

} // namespace

void Log(std::string_view text) {
    Write(&Front::_Log, &ILog::Log, Severity::Info, text);
}

void LogWarning(std::string_view text) {
    Write(&Front::_LogWarning, &ILog::LogWarning, Severity::Warning, text);
}

void LogError(std::string_view text) {
    Write(&Front::_LogError, &ILog::LogError, Severity::Error, text);
}

// After the swap the old sinks sit in the parameters, which outlive the lock, so their destructors
// run without it.
void SetSinks(Sink log, Sink warning, Sink error) {
    Front& front = TheFront();
    const std::lock_guard lock(front.mutex);
    front._Log.swap(log);
    front._LogWarning.swap(warning);
    front._LogError.swap(error);
}

Ref<ILog> DefaultLog() {
    Ref<ILog> log = Read(&Front::mLog);
    // The creator is asked for first because `Get` throws without one, and reporting must still
    // reach the console then.
    if (!log && Logger::LogCreater()) {
        log = Logger::Get("Mylog");
        SetDefaultLog(log);
    }
    return log;
}

void SetDefaultLog(Ref<ILog> log) {
    const std::lock_guard lock(TheFront().mutex);
    std::swap(TheFront().mLog, log);
}

UnShowLogBlock BeginUnShowBlock() {
    const Ref<ILog> log = DefaultLog();
    return log ? log->BeginUnShowBlock() : UnShowLogBlock();
}

} // namespace game::MyLog
