/*
 * Writes the game's log to a file and offers errors to the server. InitLog sends MyLog to the
 * console, whose listener passes each line to Write or WriteException; ProcessLogic can later
 * shorten this path so that MyLog calls Write directly. Both writers hand errors to Offer, which
 * moves them to the main thread, where SendToServer drops repeats and keeps to the budget. Close
 * takes the whole chain down, after which InitLog can set it up again.
 */
#include "shell/main/GameLog.h"

#include "base/DateTime.h"
#include "base/File.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/log/FileLog.h"
#include "framework/log/LogFolder.h"
#include "framework/log/Logger.h"
#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/Clock.h"
#include "resources/config/GameConfig.h"
#include "resources/download/BundleFiles.h"
#include "resources/download/DownloadTransfer.h"
#include "shell/connection/AccountNet.h"
#include "shell/main/DeviceSummary.h"
#include "shell/main/GameMain.h"

#include <cstdlib>
#include <exception>

namespace game {
namespace {

/// Tells the game's own error lines from the exceptions that the engine's boundaries report.
thread_local bool comesFromMyLog = false;

// Leaves 1024 bytes of the largest client log for what SendToServer puts around the text.
constexpr size_t OfferedTextBytes = AccountNet::MaxClientLogBytes - 1024;

// The kept log files and the copy of the version's index take at most 80 MiB of what an update leaves free on the disk;
// the rest is for the saves, a few KB, and for the device.
static_assert(KeptLogBytes + DownloadTransfer::MaxStreamSize <= BundleFiles::DiskReserve - (int64_t{48} << 20));

} // namespace

GameLog& GameLog::Get() {
    return Engine::Service<GameLog>();
}

GameLog::~GameLog() {
    Close();
}

void GameLog::InitLog() {
    // A creator that is still set means the log is running; going on would open another file and
    // replace the listener.
    if (Logger::LogCreater())
        return;
    const std::string folder = Device::Current().dataFolder() + "/log/";
    const DateTime now = Clock::Current().LocalNow();
    const std::string stamp = now.ToString("yyyyMMdd_HHmmss");
    try {
        // The file exists only after a relogin within the same second, whose first start is not to be wiped.
        const Ref<ILog> file = New<FileLog>(folder + stamp + ".txt", true, RunLogBytes);
        file->SetFlushLevel(eLogFlushLevel::eAll);
        // The creator ignores the name it is asked for, so every log made through it writes to
        // this one file.
        Logger::SetLogCreater([file](const std::string&) { return file; });
        MyLog::SetDefaultLog(Logger::Get("Mylog")->ToThreadSafe());
        LogFolder::Clean(folder, now, stamp + ".txt");
    } catch (const std::exception& error) {
        // A file that cannot be opened does not stop the game: the sinks and the listener below
        // are set up all the same, and errors can still be offered.
        console::Error(Format("create log:{0},msg:{1}", stamp, error));
    }
    MyLog::SetSinks(console::Info, console::Warning, [](std::string_view text) {
        // Set only around the call, because the listener reads it while console::Error runs. Being
        // thread_local, it does not affect errors that other threads report meanwhile.
        comesFromMyLog = true;
        console::Error(text);
        comesFromMyLog = false;
    });
    listener.emplace([this](Severity severity, std::string_view text) {
        // A current exception alone is not enough: an error logged through MyLog inside a catch
        // block has one too, and the flag sends it to Write as a plain error.
        if (severity == Severity::Error && std::current_exception() && !comesFromMyLog)
            WriteException(text);
        else
            Write(severity, text);
    });
    MyLog::Log("log path :" + folder);
}

void GameLog::ProcessLogic() {
    // With the setting on, lines keep going through the console and reach the file by way of the
    // listener.
    if (GameConfig::Current().foceUseEngineLog)
        return;
    MyLog::Log("only use My log");
    // The sinks live in MyLog and may outlast this object, so they hold it weakly and do nothing
    // once it is gone.
    const auto sink = [self = Weak(this)](Severity severity) {
        return [=](std::string_view text) {
            if (const Ref<GameLog> log = self.Lock())
                log->Write(severity, text);
        };
    };
    MyLog::SetSinks(sink(Severity::Info), sink(Severity::Warning), sink(Severity::Error));
}

void GameLog::Close() {
    // MyLog is cut off first, so that no new lines come from it during the flush. The flush has to
    // precede Stop, and clearing the creator is what lets InitLog run again.
    MyLog::SetSinks({}, {}, {});
    Logger::FlushAll();
    Logger::SetLogCreater(nullptr);
    Logger::Stop();
    MyLog::SetDefaultLog(nullptr);
    listener.reset();
}

void GameLog::Write(Severity severity, std::string_view text) {
    // The local reference keeps the log alive until the line is written, even if the default log
    // is cleared meanwhile. With no file, an error is still offered below.
    if (const Ref<ILog> file = MyLog::DefaultLog()) {
        if (severity == Severity::Info)
            file->Log(text);
        else if (severity == Severity::Warning)
            file->LogWarning(std::string(text) + ";");
        else
            file->LogError(text);
    }
    if (severity == Severity::Error)
        Offer(LogLevel::Error, text);
}

void GameLog::WriteException(std::string_view condition) {
    // Offered here with its own level instead of going through Write, which would offer it as a
    // plain error.
    Offer(LogLevel::Exception, condition);
    if (const Ref<ILog> file = MyLog::DefaultLog())
        file->LogError(Format("msg:{0}.stackTrace:", condition));
}

void GameLog::Offer(LogLevel level, std::string_view condition) {
    const Ref<MainThreadLogic> mainThread = MainThreadLogic::singleton();
    // Early in the start or late in the shutdown either service may be absent; the error then
    // stays in the local log only.
    if (!mainThread || !AccountNet::singleton())
        return;
    // Cut here already, so that the texts kept as offered are bounded too, with room left for the account and the
    // device in the report.
    const auto send = [self = Weak(this), level, text = AccountNet::BoundedClientLog(condition, OfferedTextBytes)] {
        if (const Ref<GameLog> log = self.Lock())
            log->SendToServer(level, text);
    };
    // The budget and the set of texts have no lock, so only the main thread may touch them; other
    // threads queue the call.
    if (mainThread->isMainThread())
        send();
    else
        mainThread->AddRun(send);
}

void GameLog::SendToServer(LogLevel level, const std::string& condition) {
    const Ref<AccountNet> connection = AccountNet::singleton();
    // Add has to come last, as it records the text and gives false for one already there. The
    // tests before it keep a text from being recorded when there is no connection object, the
    // budget is spent or the set is full.
    if (!connection || maxSendErrorCount <= 0 || errorMsgs.Count() >= MaxOfferedTexts || !errorMsgs.Add(condition))
        return;
    // Only exceptions carry the device line; plain errors start with the account.
    const std::string device = level == LogLevel::Exception ? DeviceSummary::ShortLine() : "";
    const std::string report = Format("Account:{0},log:{1};\nstack:", GameMain::account(), condition);
    // Only a report that was sent costs budget, so ten successes bring it from 10 to 0. A text
    // that failed to send stays in errorMsgs and is not tried again.
    if (connection->SendClientLog(level, device + report))
        --maxSendErrorCount;
}

void GameLog::CatchUnhandledExceptions() {
    // A static is initialised once, so a second call does not install the handler again; previous
    // would then be this handler itself, and it would call itself without end.
    static std::terminate_handler previous = std::set_terminate([] {
        // The process can also be terminated with no exception under way, and then there is
        // nothing to log.
        if (const std::exception_ptr error = std::current_exception())
            MyLog::LogError("CurrentDomain_UnhandledException:" + ErrorText(error));
        // A terminate handler must not return, so abort steps in when there was no earlier
        // handler.
        previous ? previous() : std::abort();
    });
}

void GameLog::AddLog(const std::string& path, const std::string& text) {
    // Bypasses the logger, so the line gets no time or level and is neither shown on the console
    // nor offered to the server.
    File::AppendText(path, text + "\n");
}

} // namespace game
