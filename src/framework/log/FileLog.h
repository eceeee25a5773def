#pragma once

#include "framework/log/ILog.h"
#include "framework/log/LogBounds.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace game {

/// A log in a text file, one entry to a line: "03/10/2024 14:20:07.5[1234]warning:text", with the milliseconds after
/// the point and the frame in brackets. The game files all its named logs in one of these, so it always takes its own
/// lock and is its own thread-safe form.
///
/// The file takes at most `maxBytes`, counting what it held when it was opened to append. The entry that would pass
/// that is not written: one last entry says that the log stops, and nothing more reaches the file, though observers
/// of `onLog` still see every entry.
///
/// An entry of the same level and text as the one just written is not written again but counted: before the next
/// other entry, and at `Flush` and `Dispose`, a line at log level says how many times more it came. So a road that logs
/// the same line every frame takes two lines, and the lines after it still reach the file. The echo to standard output
/// and the observers still get each entry.
class FileLog : public Object, public ILog {
public:
    /// Makes the folder if need be. When the file cannot be opened, uses one named after it and the time; when that
    /// fails too, throws.
    FileLog(const std::string& path, bool app, int64_t maxBytes = RunLogBytes);

    bool console() const override { return echo; }
    void SetConsole(bool on) override { echo = on; }
    Event<eLogLevel, std::string_view>& onLog() override { return entryWritten; }
    void SetFlushLevel(eLogFlushLevel level) override { flushLevel = level; }
    UnShowLogBlock BeginUnShowBlock() override;

    void Log(std::string_view text) override { Write(eLogLevel::Log, text); }
    void LogWarning(std::string_view text) override { Write(eLogLevel::Warning, text); }
    void LogError(std::string_view text) override { Write(eLogLevel::Error, text); }

    Ref<ILog> ToThreadSafe() override { return this; }
    void Flush() override;
    void Dispose() override;

    /// Whether entries start with the time and the frame.
    std::atomic<bool> out_time = true;

    /// Room kept for the entry that says the log stops.
    static constexpr int64_t StopEntryRoom = 256;
    /// The line that counts the repeats of the entry above it.
    static constexpr std::string_view RepeatsEntry = "log:the line above came {0} times more\n";

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Open(const std::string& path, bool append);
    void Write(eLogLevel level, std::string_view text);
    /// Puts one entry within the bound; past it, the last entry instead. False once the log has stopped.
    bool Put(const std::string& entry);
    /// Writes the count of the repeats of the last entry, if it came again, and ends its run.
    void PutRepeats();
    /// The line with the time and the frame in front while `out_time` is on.
    std::string Stamped(std::string_view line) const;

    std::recursive_mutex mutex;
    std::unique_ptr<std::FILE, Close> writer;
    const int64_t maxBytes;
    int64_t written = 0; // in the file, with what it held at opening
    bool stopped = false;
    // The entry last written, while the next line written may still be its count.
    bool hasLast = false;
    eLogLevel lastLevel = eLogLevel::Log;
    std::string lastText;
    int64_t repeats = 0;
    std::atomic<bool> echo = false;
    std::atomic<eLogFlushLevel> flushLevel = eLogFlushLevel::eError;
    Ref<UnShowLogBlockSource> blockSource;
    Event<eLogLevel, std::string_view> entryWritten;
};

} // namespace game
