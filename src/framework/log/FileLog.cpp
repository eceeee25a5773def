/*
 * Writes log entries to one file and keeps that file within its byte bound. `Write` passes an
 * entry to the observers, then to the echo, and then either counts it as a repeat or stamps it and
 * hands it to `Put`. `Write`, `Flush` and `Dispose` hold the recursive mutex throughout; `Put`,
 * `PutRepeats` and `Stamped` take no lock and count on their caller's. A null `writer` marks a
 * closed log.
 */
#include "framework/log/FileLog.h"

#include "base/File.h"
#include "base/Format.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"

#include <algorithm>
#include <utility>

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
    // The milliseconds are not padded, so ".5" means five of them. The frame is 0 while there is
    // no TimeMgr.
    return Format("{0}.{1}[{2}]", now, now.millisecond(), time ? time->total_frames.load() : 0);
}

void PutText(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

constexpr std::string_view StopEntry =
    "warning:the log stops here: the file of this run has reached its bound of {0} bytes\n";

} // namespace

FileLog::FileLog(const std::string& path, bool app, int64_t maxBytes) : maxBytes(maxBytes) {
    try {
        if (const std::string folder = Path::Folder(path); !folder.empty())
            Directory::Create(folder);
        Open(path, app);
    } catch (const Error&) {
        // The time goes after the whole path: "a.log" becomes "a.log20240310 14_20_07.log". A
        // failure here leaves the constructor.
        Open(path + Clock::Current().LocalNow().ToString("yyyyMMdd HH_mm_ss") + ".log", app);
    }
    Write(eLogLevel::Log, "start log");
}

void FileLog::Open(const std::string& path, bool append) {
    writer.reset(std::fopen(path.c_str(), append ? "abe" : "wbe"));
    if (!writer)
        Throw(ErrorKind::Io, "cannot open the log file " + path);
    // An appended file counts what it holds; the position of a file opened to append is only at its end once written.
    std::fseek(writer.get(), 0, SEEK_END);
    // A failed ftell gives -1, which counts as an empty file.
    written = std::max<int64_t>(std::ftell(writer.get()), 0);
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
    if (!writer || stopped)
        return;
    const TimeSpan began = Clock::Current().Elapsed();
    const LevelStyle style = StyleOf(level);
    // A flood of one entry formats nothing while the echo is off.
    const bool repeated = hasLast && level == lastLevel && text == lastText;
    const std::string line = repeated && !echo ? std::string() : Format("{0}{1}\n", style.word, text);
    if (echo)
        PutText(stdout, line);
    if (repeated) {
        ++repeats;
        return;
    }
    // The count speaks of the line above it, so it must reach the file before this entry does.
    PutRepeats();
    if (!Put(Stamped(line)))
        return;
    // Set only now, because `PutRepeats` clears it and a refused entry must not start a run.
    hasLast = true;
    lastLevel = level;
    lastText.assign(text);
    // At the default eError (1) an error is flushed, as 1 >= 1, while a warning (2) stays in the
    // buffer.
    if (flushLevel.load() >= style.flushedFrom)
        std::fflush(writer.get());

    const int64_t milliseconds = (Clock::Current().Elapsed() - began).ticks() / TimeSpan::TicksPerMillisecond;
    if (milliseconds >= SlowEntryMilliseconds) {
        // The timing line now stands below the entry, so a later repeat must be written in full:
        // its count would point at the wrong line.
        hasLast = false;
        Put(Format(":flush logs use time:{0}\n", milliseconds));
    }
}

std::string FileLog::Stamped(std::string_view line) const {
    return out_time ? Prefix() + std::string(line) : std::string(line);
}

void FileLog::PutRepeats() {
    if (repeats == 0)
        return;
    hasLast = false;
    Put(Stamped(Format(RepeatsEntry, std::exchange(repeats, 0))));
}

bool FileLog::Put(const std::string& entry) {
    if (stopped)
        return false;
    // With a bound of 16,777,216 bytes, entries fit up to 16,776,960; the last 256 are left for
    // the stop entry.
    if (written + static_cast<int64_t>(entry.size()) <= maxBytes - StopEntryRoom) {
        PutText(writer.get(), entry);
        written += static_cast<int64_t>(entry.size());
        return true;
    }
    // Stays set, so that a shorter entry that would still fit cannot follow the stop entry.
    stopped = true;
    const std::string last = Stamped(Format(StopEntry, maxBytes));
    // A file opened to append may already be at or past the bound, so the stop entry is measured
    // too.
    if (written + static_cast<int64_t>(last.size()) <= maxBytes) {
        PutText(writer.get(), last);
        written += static_cast<int64_t>(last.size());
    }
    std::fflush(writer.get());
    return false;
}

void FileLog::Flush() {
    const std::lock_guard lock(mutex);
    if (!writer)
        return;
    PutRepeats();
    std::fflush(writer.get());
}

void FileLog::Dispose() {
    const std::lock_guard lock(mutex);
    if (writer)
        PutRepeats();
    // Closing writes out what is buffered. From here on `Write` and `Flush` find no writer and
    // return.
    writer.reset();
}

} // namespace game
