#pragma once

// Where the log goes: one file for each start in the "log" folder of the data folder, fed by MyLog and by the console.
// Errors are also offered to the server, each text once, until ten have been sent or MaxOfferedTexts have been offered.
// A service of the engine, so that this budget outlives a relogin.

#include "base/Log.h"
#include "base/Ref.h"
#include "base/Set.h"
#include "records/common/LogLevel.h"

#include <optional>
#include <string>

namespace game {

class GameLog final : public Object {
public:
    /// The most texts kept as offered. One offered while the link is down is not sent and is kept all the same, so a
    /// link that stays down while errors of ever new texts come (a download retried each second names the bytes free
    /// each time) would keep them all for the run. Ten are ever sent, so this keeps room for many more, and past it no
    /// text is offered any more in this run.
    static constexpr int MaxOfferedTexts = 256;

    static GameLog& Get();
    ~GameLog() override;

    /// Opens a new file and deletes the old ones, unless a log is set up already.
    void InitLog();
    /// Once the configuration is known: lets MyLog pass the console by, unless `foceUseEngineLog` is set.
    void ProcessLogic();
    void Close();

    /// From now on, an exception that ends the process is logged first.
    static void CatchUnhandledExceptions();
    /// Appends a line to some other file.
    static void AddLog(const std::string& path, const std::string& text);

private:
    // These three run on any thread. No stack trace is known, so its place in the lines stays empty.
    void Write(Severity severity, std::string_view text);
    void WriteException(std::string_view condition);
    void Offer(LogLevel level, std::string_view condition);
    void SendToServer(LogLevel level, const std::string& condition);

    std::optional<console::Listener> listener;
    // Main thread only: other threads hand their errors over.
    int maxSendErrorCount = 10;
    Set<std::string> errorMsgs;
};

} // namespace game
