/*
 * Puts each job on a worker pool as an `Attempts` object, which fetches the url, collects the body
 * through `Keep` and hands it to the job's `onDownload`. A failed fetch or a refused body leads to
 * another attempt, until a body is accepted, the condition ends the retries or the worker has to
 * exit; then `onEnd` gets the outcome once. `DownloadToStream` builds such a job with the
 * unpacking in its processing step. Workers read `log` without a lock, so `SetLog` belongs before
 * the first job runs.
 */
#include "resources/download/DownloadTransfer.h"

#include "base/Format.h"
#include "framework/log/LogQuote.h"
#include "framework/log/Logger.h"
#include "framework/log/MyLog.h"
#include "framework/threads/TaskMgr.h"
#include "framework/time/Clock.h"
#include "resources/download/LZMA_Coder.h"
#include "resources/http/HttpClient.h"
#include "resources/index/AssetBundleDatas.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"

namespace game {

namespace {

constexpr int ConnectionsPerHost = 50;

/// One job, with the tuning values as they stood when it was queued.
class Attempts {
public:
    explicit Attempts(DownloadTransfer::Job job)
        : job(std::move(job)), timeOut(TableMgr::globalValues().downloadTimeOut),
          pause(TableMgr::globalValues().downloadRetryPause) {}

    void operator()(IWorker& worker) const { Invoke(job.onEnd, _downloadToFileLoop(worker)); }

private:
    DownloadError _downloadToFileLoop(IWorker& worker) const {
        const std::string label = "_downloadToFileLoop " + LogQuote(job.url);
        // `None` remains when the attempts failed in the fetch, threw or were held back. A refused
        // body sets `FileError`, which stays even if a later attempt fails in another way.
        DownloadError result = DownloadError::None;
        for (bool again = true; again; Pause(worker)) {
            if (job.holdBack && job.holdBack()) {
                // `Pause` no longer sleeps once `willExit` is set, so without this check a job
                // that has no condition would spin here for as long as it is held back.
                if (worker.willExit)
                    return WillExit(label);
                again = !job.conditionFunc || job.conditionFunc(job.url);
                continue;
            }
            MyLog::Log(label + " start");
            // Asked ahead of the fetch, so the answer governs the attempt after this one: a
            // condition that says false at once still gets one fetch.
            again = !job.conditionFunc || job.conditionFunc(job.url);
            // One attempt's: its memory goes back when the attempt ends.
            Bytes body;
            try {
                if (_download(worker, body)) {
                    if (job.onDownload(worker, body))
                        return DownloadError::Downloaded;
                    MyLog::Log(label + " FileError");
                    result = DownloadError::FileError;
                }
            } catch (const std::exception& error) {
                MyLog::LogError("download process error![{0}],msg:{1}", LogQuote(job.url), LogQuote(error.what()));
            }
            // After pieces of 1000 and 500 bytes this reports -1500. An accepted body has already
            // returned above and keeps its count.
            Invoke(job.onProgress, -std::ssize(body));
            if (worker.willExit)
                return WillExit(label);
        }
        return result;
    }

    static DownloadError WillExit(const std::string& label) {
        MyLog::Log(label + " worker.willExit");
        return DownloadError::WorkerWillExit;
    }

    bool _download(const IWorker& worker, Bytes& body) const {
        const TimeSpan start = Clock::Current().Elapsed();
        try {
            Http::Fetch({.url = Http::EscapeUri(job.url),
                         .timeOut = timeOut,
                         .minBytesPerTimeOut = DownloadTransfer::MinBytesPerTimeOut,
                         .onData =
                             [&](ByteView piece) {
                                 // `Keep` comes first: a piece that it refuses throws before it is
                                 // reported, so the size of `body` equals the bytes reported, and
                                 // the loop can take back exactly that.
                                 DownloadTransfer::Keep(body, piece, job);
                                 Invoke(job.onProgress, std::ssize(piece));
                             },
                         .cancelled = [&] { return worker.willExit.load(); }});
            return true;
        } catch (const Error& error) {
            const auto seconds = static_cast<float>((Clock::Current().Elapsed() - start).totalSeconds());
            MyLog::Log("download error![{0}],time:{1}msg:{2}", LogQuote(job.url), seconds, LogQuote(error.message()));
            return false;
        }
    }

    /// In slices, so that stopping does not have to wait for it.
    void Pause(const IWorker& worker) const {
        constexpr int Slice = 50;
        // A pause of 120 sleeps 50, 50 and 20, with `willExit` looked at before each; zero or less
        // does not sleep at all.
        for (int left = pause; left > 0 && !worker.willExit; left -= Slice)
            Clock::Current().Sleep(std::min(left, Slice));
    }

    DownloadTransfer::Job job;
    int timeOut; // milliseconds, like the pause
    int pause;
};

} // namespace

DownloadTransfer::DownloadTransfer() : taskMgr(New<TaskMgr>(1, Clock::Current().processorCount() + 1)) {
    Http::SetConnectionLimit(ConnectionsPerHost);
}

DownloadTransfer::~DownloadTransfer() {
    // Has to happen before the members go: jobs from `DownloadToStream` use `log`, which is
    // destroyed ahead of `taskMgr`.
    Stop();
}

void DownloadTransfer::SetLog(const std::string& logName) {
    if (!log && Logger::LogCreater())
        log = Logger::Get(logName)->ToThreadSafe();
}

void DownloadTransfer::Log(std::string_view text) const {
    if (log)
        log->Log(text);
    else
        MyLog::Log(text);
}

void DownloadTransfer::FlushLog() const {
    if (log)
        log->Flush();
}

void DownloadTransfer::Add(Job job) {
    AddTo(*taskMgr, std::move(job));
}

void DownloadTransfer::AddTo(TaskMgr& pool, Job job) {
    pool.AddTask(Action<IWorker&>(Attempts(std::move(job))));
}

void DownloadTransfer::DownloadToStream(const std::string& url, Action<ByteView> onFinish, Action<> onError,
                                        RetryCondition retryConditionFunc, std::function<bool()> holdBack) {
    // An exception in here refuses the body, so damaged data is fetched again, and an `onFinish`
    // that throws is called again with the next body.
    const auto onDownload = [this, url, onFinish = std::move(onFinish)](IWorker& worker, ByteView body) {
        UnpackStream(*LZMA_Coder::Of(worker), url, body, onFinish);
        Log("download url:" + LogQuote(url));
        return true;
    };
    // Runs after the last attempt rather than after each failure, and also when a stopping worker
    // ended the job.
    const auto onEnd = [onError = std::move(onError)](DownloadError outcome) {
        if (outcome != DownloadError::Downloaded)
            Invoke(onError);
    };
    Add({.url = url,
         .onDownload = onDownload,
         .onEnd = onEnd,
         .conditionFunc = std::move(retryConditionFunc),
         .holdBack = std::move(holdBack)});
}

void DownloadTransfer::UnpackStream(LZMA_Coder& coder, std::string_view url, ByteView body,
                                    const Action<ByteView>& onFinish, int64_t limit) {
    // A negative limit fails here for an empty body too, so the cast below never sees one.
    if (std::ssize(body) > limit)
        Throw(ErrorKind::Format, Format("the body passes the {0} bytes allowed for it", limit));
    // The end of the url alone decides, not the content. Unpacking completes before `onFinish` is
    // called, so it never gets part of a damaged stream.
    if (url.ends_with(AssetBundleDatas::cBundleZipExtension))
        Invoke(onFinish, coder.DecompressFileLZMA(body, static_cast<uint64_t>(limit)));
    else
        Invoke(onFinish, body);
}

void DownloadTransfer::Keep(Bytes& body, ByteView piece, const Job& job) {
    const auto bound = static_cast<size_t>(std::max<int64_t>(job.maxBody, 0));
    // Subtracting cannot wrap as long as the body was filled only through here with the same
    // bound. With a bound of 1000 and 900 bytes held, a piece of 100 fits and one of 101 throws,
    // leaving the body as it was.
    if (piece.size() > bound - body.size())
        Throw(ErrorKind::Format, Format("the body passes the {0} bytes allowed for it", job.maxBody));
    // A vector's own growth doubles past the bound; and a body that is fetched again starts from nothing.
    if (body.size() + piece.size() > body.capacity())
        body.reserve(job.sizeStated ? bound
                                    : std::min(std::max(body.capacity() * 2, body.size() + piece.size()), bound));
    Append(body, piece);
}

void DownloadTransfer::Start() {
    taskMgr->Start();
}

void DownloadTransfer::Update() {
    taskMgr->Update();
}

bool DownloadTransfer::hasTaskWorking() const {
    return taskMgr->hasTaskWorking();
}

void DownloadTransfer::NotifyStop() {
    taskMgr->NotifyStop();
}

void DownloadTransfer::Stop() {
    taskMgr->Stop(false);
}

} // namespace game
