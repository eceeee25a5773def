#pragma once

// Fetches addresses on a worker pool of its own. A body is collected in memory and handed to a processing step; an
// attempt that fails, or whose body is refused, is repeated after a pause, without limit unless a condition says so.
//
// Every callback of a job runs on a worker. The owner's thread does the rest, and destroying the transfer stops it and
// waits for the workers, so a job may use any member of the owner that is declared before the transfer.

#include "base/Bytes.h"
#include "base/Callback.h"

namespace game {

class ILog;
class IWorker;
class LZMA_Coder;
class TaskMgr;

enum class DownloadError { None, ConnectError, FileError, Downloaded, WorkerWillExit };

class DownloadTransfer {
public:
    /// A stream download is held in memory whole: its body, and what a packed one unpacks to, are refused past this.
    /// It is far above the largest version index.
    static constexpr int64_t MaxStreamSize = int64_t{32} << 20;
    /// Bytes that each `downloadTimeOut` of an attempt has to bring once the answer's headers are in, or the rest of
    /// the body that the answer states where that is less: about 51 bytes a second at the default of 20 s, far below
    /// the weakest line that can take an update. A server that keeps an attempt alive with a byte now and then is given
    /// up like a silent one.
    static constexpr int MinBytesPerTimeOut = 1024;

    /// Asked before each attempt whether another may follow it.
    using RetryCondition = std::function<bool(const std::string& url)>;

    struct Job {
        std::string url;
        /// False refuses the body; so does an exception.
        std::function<bool(IWorker&, ByteView body)> onDownload;
        Action<DownloadError> onEnd = {};
        /// Bytes as they arrive, and a negative amount that takes back those of a failed attempt.
        Action<int64_t> onProgress = {};
        RetryCondition conditionFunc = {};
        /// A longer body is refused at its first byte past this, and the attempt fails.
        int64_t maxBody = MaxStreamSize;
        /// The body is expected to be `maxBody` long, as its record says: its room is taken whole at its first byte.
        /// Otherwise it grows, never past `maxBody`.
        bool sizeStated = false;
        /// Asked before each attempt: true makes no request this time, and the attempt counts as failed. The retry
        /// condition is still asked, so a job that nobody wants any more ends while it is held back.
        std::function<bool()> holdBack = {};
    };

    DownloadTransfer();
    DownloadTransfer(const DownloadTransfer&) = delete;
    ~DownloadTransfer();

    /// Takes the named log, where logs exist, unless it has one.
    void SetLog(const std::string& logName);
    void Log(std::string_view text) const;
    void FlushLog() const;

    void Add(Job job);
    /// On somebody else's pool, where the job may outlive its owner.
    static void AddTo(TaskMgr& pool, Job job);
    /// A ".zip" address is unpacked before `onFinish` sees it. `holdBack` is the job's.
    void DownloadToStream(const std::string& url, Action<ByteView> onFinish, Action<> onError,
                          RetryCondition retryConditionFunc = {}, std::function<bool()> holdBack = {});
    /// What a stream download hands on: the body, or what the body of a ".zip" address unpacks to. Throws a format
    /// Error for either above `limit`.
    static void UnpackStream(LZMA_Coder& coder, std::string_view url, ByteView body, const Action<ByteView>& onFinish,
                             int64_t limit = MaxStreamSize);

    /// Adds a piece to a body as it arrives, within the job's bound. The body holds no more room than that: with a
    /// stated size, exactly that from its first byte. Throws a format Error at the first byte past the bound.
    static void Keep(Bytes& body, ByteView piece, const Job& job);

    /// Starts the first worker without waiting for Update.
    void Start();
    /// Once a frame: adds workers while jobs wait.
    void Update();
    bool hasTaskWorking() const;
    /// Running jobs break off and report their end; queued ones stay queued.
    void NotifyStop();
    /// NotifyStop, and waits until that has happened.
    void Stop();

private:
    const Ref<TaskMgr> taskMgr;
    Ref<ILog> log;
};

} // namespace game
