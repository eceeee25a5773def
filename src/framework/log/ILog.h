#pragma once

#include "base/Event.h"

#include <mutex>
#include <string_view>

namespace game {

enum class eLogLevel { Debug, Log, Warning, Error };

/// The least grave entry after which a log is flushed.
enum class eLogFlushLevel { eNone, eError, eWarning, eLog, eDebug, eAll };

class UnShowLogBlock;

class ILog {
public:
    virtual ~ILog() = default;

    /// Whether entries are echoed to standard output.
    virtual bool console() const = 0;
    virtual void SetConsole(bool echo) = 0;
    /// Raised for each entry on the thread that writes it, so subscribe before other threads use the log.
    virtual Event<eLogLevel, std::string_view>& onLog() = 0;
    virtual void SetFlushLevel(eLogFlushLevel level) = 0;
    /// Switches the echo off until the block, and every other open one, has ended.
    virtual UnShowLogBlock BeginUnShowBlock() = 0;

    virtual void Log(std::string_view text) = 0;
    virtual void LogWarning(std::string_view text) = 0;
    virtual void LogError(std::string_view text) = 0;

    /// The same log in a form that any thread may write to.
    virtual Ref<ILog> ToThreadSafe() = 0;
    virtual void Flush() = 0;
    /// Closes the log for good; later entries are ignored.
    virtual void Dispose() = 0;
};

/// Counts the open blocks of one log, on any threads: workers time their jobs with TestSpeed.
class UnShowLogBlockSource : public Object {
public:
    explicit UnShowLogBlockSource(ILog* log) : log(log) {}

    UnShowLogBlock Begin();
    void Release();

private:
    const Weak<ILog> log;
    std::mutex mutex;
    int refCount = 0;
};

/// Ends with its scope or at Dispose. A default-constructed one does nothing.
class [[nodiscard]] UnShowLogBlock {
public:
    UnShowLogBlock() = default;
    explicit UnShowLogBlock(Ref<UnShowLogBlockSource> source) : BlockSource(std::move(source)) {}
    UnShowLogBlock(UnShowLogBlock&&) = default;
    ~UnShowLogBlock() { Dispose(); }

    void Dispose();

private:
    Ref<UnShowLogBlockSource> BlockSource;
};

} // namespace game
