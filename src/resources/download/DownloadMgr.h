#pragma once

// One update of the resources to a version that the version service named. Its driver:
//
//   1. subscribes, calls DownloadConfig, and from then on Update once a frame;
//   2. on OnDownloadConfigEnd reads TotolDownloadSize and, if that is much, asks the player;
//   3. starts the routines StartDownloadBundles and WaitDownload;
//   4. on OnEnd reads needRebootApp; and calls Stop when it goes away.
//
// Files go into the folders of their own versions, and only whole. The index is written last and marks the version as
// complete, so an update that is broken off leaves the installed version as it was, and the next one goes on from
// there. Events are raised on the main thread.

#include "engine/scene/Routine.h"
#include "resources/download/DownloadTransfer.h"
#include "resources/index/AssetBundleDatas.h"

namespace game {

class ThreadLogic;
struct BundleAttempts;

class DownloadMgr final : public Object {
public:
    using Bundles = List<Ref<AssetBundleData>>;

    DownloadMgr();

    /// Fetches the version's index, for as long as that takes, and finds out which of its files are needed.
    void DownloadConfig(const std::string& update_url, const std::string& BigVersionName, const std::string& version);
    Routine StartDownloadBundles(std::string version, Ref<AssetBundleDatas> allFileData, Bundles allDownloadBundles);
    /// Calls back once a frame, and with the bytes per second every few seconds. Then it ends the update.
    Routine WaitDownload(std::string version, Ref<AssetBundleDatas> allFileData, Action<> updateCallBack,
                         Action<float> updateSpeedActionCallback);
    /// One file. The callbacks run on a worker.
    void DownloadToFile(const Ref<AssetBundleData>& bundle, Action<> onFinish, Action<> onError,
                        Action<int64_t> onProgress);
    /// The same outside an update, on a pool that is already running. It reports only success.
    void SPStartDownloadBundles(TaskMgr& pool, const Ref<AssetBundleData>& data, Action<> onFinish);

    void Update();
    void Stop() { transfer.Stop(); }

    /// Empty when the index has no such bundle.
    std::string GetDLLBundlePath(const AssetBundleDatas& allFileData) const;

    /// The version, its index and the files to download.
    Event<std::string, Ref<AssetBundleDatas>, Bundles> OnDownloadConfigEnd{this};
    Event<Ref<AssetBundleData>> OnDownloadBundle{this};
    Event<> OnDownloadError{this};
    Event<> OnEnd{this};
    /// What the bundles refused for want of room need in all, less the room above the reserve that the latest look
    /// found; 0 once none is refused. Raised when that changes.
    Event<int64_t> OnStorageShort{this};

    int TotolDownloadFileCount = 0;
    int64_t TotolDownloadSize = 0;
    std::atomic<int> allDownloadFilesCount = 0;
    /// Bytes received, less those of failed attempts.
    std::atomic<int64_t> downloadSize = 0;
    /// The bytes per second to assume for an estimate.
    const int speed;
    /// The index names new native code, which the next start of the program will load.
    bool needRebootApp = false;
    /// The index names no native code any more.
    bool needUpdateCode = false;

private:
    void _StartDownload(const std::string& version, const Ref<AssetBundleDatas>& allFileData);
    /// It does not need the manager to stay alive.
    DownloadTransfer::Job BundleJob(const Ref<AssetBundleData>& bundle, const Ref<BundleAttempts>& attempts,
                                    Action<> onFinish, Action<> onError);
    void ShowStorage();
    void DownloadEnd(const std::string& version, const AssetBundleDatas& allFileData);
    void CheckCode(const AssetBundleDatas& allFileData);
    /// From any thread.
    void OnMainThread(Action<> action);
    void ReportError();

    const Ref<ThreadLogic> mainThread;
    std::string sourcePath;
    std::string targetPath;
    bool allBundleLoaded = false;

    Action<float> updateSpeedAction;
    std::atomic<int64_t> downloadUpdateSize = 0;
    double _lastInterval = 0;
    /// Of the bundles queued here, for the room that they lack.
    List<Ref<BundleAttempts>> bundleAttempts;
    int64_t storageShort = 0;

    DownloadTransfer transfer; // last: its workers use the members above
};

} // namespace game
