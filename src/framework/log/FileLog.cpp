#include "framework/log/FileLog.h"

#include "base/File.h"
#include "base/Format.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"

namespace game {

namespace {

constexpr int64_t SlowEntryMilliseconds = 501;

struct LevelStyle {
    std::string_view word;
    eLogFlushLevel flushedFrom;
};

LevelStyle StyleOf(eLogLevel level) {
    switch (level) {
    case eLogLevel::Error:
        return {"error:", eLogFlushLevel::eError};
    case eLogLevel::Warning:
        return {"warning:", eLogFlushLevel::eWarning};
    default:
        return {"log:", eLogFlushLevel::eLog};
    }
}

std::string Prefix() {
    const DateTime now = Clock::Current().LocalNow();
    const Ref<TimeMgr> time = TimeMgr::singleton();
    return Format("{0}.{1}[{2}]", now, now.millisecond(), time ? time->total_frames.load() : 0);
}

void Put(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

} // namespace

FileLog::FileLog(const std::string& path, bool app) {
    try {
        if (const std::string folder = Path::Folder(path); !folder.empty())
            Directory::Create(folder);
        Open(path, app);
    } catch (const Error&) {
        Open(path + Clock::Current().LocalNow().ToString("yyyyMMdd HH_mm_ss") + ".log", app);
    }
    Write(eLogLevel::Log, "start log");
}

void FileLog::Open(const std::string& path, bool append) {
    writer.reset(std::fopen(path.c_str(), append ? "abe" : "wbe"));
    if (!writer)
        Throw(ErrorKind::Io, "cannot open the log file " + path);
}

UnShowLogBlock FileLog::BeginUnShowBlock() {
    const std::lock_guard lock(mutex);
    if (!blockSource)
        blockSource = New<UnShowLogBlockSource>(this);
    return blockSource->Begin();
}

void FileLog::Write(eLogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (writer)
        entryWritten.Raise(level, text);
    // Asked again, since an observer may have closed the log.
    if (!writer)
        return;

    const TimeSpan began = Clock::Current().Elapsed();
    const LevelStyle style = StyleOf(level);
    const std::string line = Format("{0}{1}\n", style.word, text);
    if (echo)
        Put(stdout, line);
    if (out_time)
        Put(writer.get(), Prefix());
    Put(writer.get(), line);
    if (flushLevel.load() >= style.flushedFrom)
        std::fflush(writer.get());

    const int64_t milliseconds = (Clock::Current().Elapsed() - began).ticks() / TimeSpan::TicksPerMillisecond;
    if (milliseconds >= SlowEntryMilliseconds)
        Put(writer.get(), Format(":flush logs use time:{0}\n", milliseconds));
}

void FileLog::Flush() {
    const std::lock_guard lock(mutex);
    if (writer)
        std::fflush(writer.get());
}

void FileLog::Dispose() {
    const std::lock_guard lock(mutex);
    writer.reset();
}

} // namespace game
