/*
 * Downloads a new resource version bundle by bundle and records it once complete. DownloadConfig
 * fetches the version's list, and _StartDownload works out which bundles are needed and hands them
 * out through OnDownloadConfigEnd. StartDownloadBundles queues one job for each, while
 * WaitDownload waits for the transfer to finish and calls DownloadEnd, which writes the list,
 * checks the code and updates the personal file. Jobs report back through atomics and actions
 * posted to the main thread, where Update turns them into speed and storage events.
 */
#include "resources/download/DownloadMgr.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/GameTime.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "framework/threads/MainThreadLogic.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/download/BundleFiles.h"
#include "resources/download/Signature.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"

namespace game {

namespace {

/// Seconds between two measurements of the speed.
constexpr double UpdateInterval = 3;

/// Orders the looks at the room, so that the latest tells what room there is.
std::atomic<uint64_t> roomLooks = 0;

} // namespace

/// What the attempts at one bundle have learnt, for those that follow.
struct BundleAttempts final : Object {
    /// A look at the room found `size` short by `lacking` bytes. The shortfall goes last: the main thread reads the
    /// rest only of a bundle whose shortfall it sees.
    void Refused(int64_t size, int64_t lacking) {
        refusedSize = size;
        // A size of 100 that lacks 30 gives a room of 70.
        room = size - lacking;
        // Numbers start at 1, so ShowStorage can use 0 for "no look yet".
        lookedAt = ++roomLooks;
        shortfall = lacking;
    }
    void Claimed() {
        // Cleared first, so ShowStorage stops counting the bundle before its size goes.
        shortfall = 0;
        refusedSize = 0;
    }

    /// The unpacked size that was last refused for want of room, until a claim succeeds; and the room that it lacked
    /// when it was last tried.
    std::atomic<int64_t> refusedSize = 0;
    std::atomic<int64_t> shortfall = 0;
    /// The room above the reserve that the last look found, and when that was.
    std::atomic<int64_t> room = 0;
    std::atomic<uint64_t> lookedAt = 0;
    /// A delivery failed its unpacking or its checksum, so the next is checked before it is written.
    std::atomic<bool> checkFirst = false;
};

DownloadMgr::DownloadMgr() : speed(TableMgr::globalValues().default_speed), mainThread(MainThreadLogic::singleton()) {}

void DownloadMgr::OnMainThread(Action<> action) {
    mainThread->AddRun(Bind(this, std::move(action)));
}

void DownloadMgr::ReportError() {
    OnMainThread([this] { OnDownloadError.Raise(); });
}

void DownloadMgr::DownloadConfig(const std::string& update_url, const std::string& BigVersionName,
                                 const std::string& version) {
    transfer.SetLog("Download");
    sourcePath = Format("{0}{1}/{2}/", update_url, BigVersionName, _ResourceMgr::GetPlatformName());
    // BundleJob builds its addresses from this saved field and not from `sourcePath`, so it has to
    // be set before a bundle is queued.
    PersonalFile::singleton()->personalData.serverDownloadUrl = sourcePath;
    PersonalFile::singleton()->SavePersonalFile();
    targetPath = _ResourceMgr::singleton()->bundleRootPath();

    transfer.Start();
    transfer.DownloadToStream(
        sourcePath + Format("{0}/{1}{2}", version, AssetBundleDatas::cAllFileListNameWithoutExtension,
                            AssetBundleDatas::cBundleZipExtension),
        [this, version](ByteView xml) { _StartDownload(version, AssetBundleDatas::FromXml(AsText(xml))); },
        [this] { ReportError(); });
}

void DownloadMgr::_StartDownload(const std::string& version, const Ref<AssetBundleDatas>& allFileData) {
    // Checked before any folder is created. One path outside the root refuses the whole version.
    if (const auto path = BundleFiles::FindEscapingPath(version, *allFileData)) {
        MyLog::LogError("download path leaves the bundle root:{0}", LogQuote(*path));
        return ReportError();
    }
    Directory::Create(targetPath + version);
    // The version's own folder exists by now but has no list file until DownloadEnd. After an
    // interrupted download its bundles are therefore judged one by one by checksum, and those
    // already in place are not fetched again.
    VertionCatch installed(targetPath);
    const Bundles needed = allFileData->bundles.FindAll(
        [&](const Ref<AssetBundleData>& bundle) { return bundle->download && !installed.IsInstalled(*bundle); });

    // The totals and the event belong to the main thread. The totals are added to, not set, so
    // they cover repeated calls.
    OnMainThread([=, this] {
        TotolDownloadFileCount += needed.Count();
        for (const Ref<AssetBundleData>& bundle : needed)
            TotolDownloadSize += bundle->size;
        OnDownloadConfigEnd.Raise(version, allFileData, needed);
    });
}

Routine DownloadMgr::StartDownloadBundles(std::string version, Ref<AssetBundleDatas> allFileData,
                                          Bundles allDownloadBundles) {
    // Cleared first, because WaitDownload takes an idle transfer for the end once this is true.
    allBundleLoaded = false;
    // With nothing to fetch, the version still has to get its list file and be recorded.
    if (allDownloadBundles.IsEmpty()) {
        OnMainThread([=, this] { DownloadEnd(version, *allFileData); });
        co_return;
    }
    transfer.Log(Format("start download version:{0} FileCount:{1},DownloadSize:{2}m", LogQuote(version),
                        allDownloadBundles.Count(), MathHalp::toSpaceString(TotolDownloadSize)));

    const auto onProgress = [this](int64_t amount) {
        // A negative amount takes bytes back from the progress, but the speed still counts them as
        // received. Amounts of 500, -500 and 500 leave 500 in `downloadSize` and 1000 in
        // `downloadUpdateSize`.
        downloadUpdateSize += std::max<int64_t>(amount, 0);
        downloadSize += amount;
    };
    for (const Ref<AssetBundleData>& bundle : allDownloadBundles) {
        const auto onFinish = [this, bundle] {
            transfer.Log(Format("download url:[{0}].downloadCount:{1}", LogQuote(BundleFiles::RelativePath(*bundle)),
                                ++allDownloadFilesCount));
        };
        if (bundle->download)
            DownloadToFile(bundle, onFinish, [this] { ReportError(); }, onProgress);
    }
    // The count grows in onFinish, which runs only for a downloaded bundle, so a bundle that
    // failed keeps this waiting.
    co_await Until([this] { return allDownloadFilesCount >= TotolDownloadFileCount; });
    allBundleLoaded = true;
}

void DownloadMgr::DownloadToFile(const Ref<AssetBundleData>& bundle, Action<> onFinish, Action<> onError,
                                 Action<int64_t> onProgress) {
    // Kept in `bundleAttempts` so that ShowStorage can add up what the waiting bundles need.
    const Ref<BundleAttempts> attempts = bundleAttempts.Add(New<BundleAttempts>());
    DownloadTransfer::Job job = BundleJob(bundle, attempts, std::move(onFinish), std::move(onError));
    job.onProgress = std::move(onProgress);
    transfer.Add(std::move(job));
}

// The attempts are not added to `bundleAttempts`, so a bundle fetched this way never shows in
// OnStorageShort. It reports no error either, as it has no onError.
void DownloadMgr::SPStartDownloadBundles(TaskMgr& pool, const Ref<AssetBundleData>& data, Action<> onFinish) {
    DownloadTransfer::AddTo(pool, BundleJob(data, New<BundleAttempts>(), std::move(onFinish), {}));
}

// Builds the job shared by both ways of downloading. Its callbacks keep copies of the bundle, the
// root and the attempts, because they run after this method has returned, and `attempts` carries
// what one try learnt to the next.
DownloadTransfer::Job DownloadMgr::BundleJob(const Ref<AssetBundleData>& bundle, const Ref<BundleAttempts>& attempts,
                                             Action<> onFinish, Action<> onError) {
    const std::string url = Format("{0}{1}/{2}{3}", PersonalFile::singleton()->personalData.serverDownloadUrl,
                                   bundle->ver, bundle->name, bundle->Extension());
    const std::string root = _ResourceMgr::singleton()->bundleRootPath();
    const Action<> announce = Bind(this, [this, bundle] { OnDownloadBundle.Raise(bundle); });
    const auto claimed = [attempts] { attempts->Claimed(); };
    // Runs on a worker. True accepts the body, false rejects it for a wrong checksum, and an
    // exception passes on any other failure.
    const auto check = [=, mainThread = mainThread](IWorker& worker, ByteView body) {
        uint32_t crc = 0;
        try {
            crc = BundleFiles::Install(worker, *bundle, body, root, attempts->checkFirst, claimed);
        } catch (const BundleFiles::NoRoom& refusal) {
            // NoRoom is itself an Error, so it has to be caught before the general case.
            attempts->Refused(refusal.size, refusal.shortfall);
            throw;
        } catch (const Error& error) {
            // A format error puts the blame on the delivered bytes. An Io error comes from the
            // disk and says nothing about them, so it does not cost the next try a second
            // unpacking.
            if (error.kind() == ErrorKind::Format)
                attempts->checkFirst = true;
            throw;
        }
        if (crc == bundle->crc) {
            // Install has already moved the file to its final name, so listeners of
            // OnDownloadBundle find it there.
            mainThread->AddRun(announce);
            return true;
        }
        // Install has left no file behind. The next try unpacks once into the checksum alone
        // before it claims room.
        attempts->checkFirst = true;
        MyLog::Log("download crc error! www.crc:{0},bundle.crc:{1},bundle:{2},size {3}", crc, bundle->crc,
                   LogQuote(url), body.size());
        return false;
    };
    // After a refusal for room, no body is fetched while the file would still not fit.
    const auto holdBack = [attempts, folder = Path::Folder(root + BundleFiles::RelativePath(*bundle))] {
        // 0 means no refusal is pending, so the disk is not asked.
        const int64_t size = attempts->refusedSize;
        if (size == 0)
            return false;
        int64_t shortfall = 0;
        try {
            shortfall = BundleFiles::Shortfall(folder, size);
        } catch (const Error&) {
            return false; // the claim will tell
        }
        // Stores the newer look, so the storage message follows the free space while the bundle
        // waits. When the file fits, the old shortfall stays until a claim really succeeds.
        if (shortfall > 0)
            attempts->Refused(size, shortfall);
        return shortfall > 0;
    };
    const auto onEnd = [=](DownloadError outcome) {
        Invoke(outcome == DownloadError::Downloaded ? onFinish : onError);
    };
    // The body is what the index counts towards the total, so the progress never passes it; and no bundle is larger.
    const int64_t maxBody = std::clamp<int64_t>(bundle->size, 0, BundleFiles::MaxBundleSize);
    // With a bound of 32 MiB, a listed size of 40 MiB allows a body of 32 MiB, and a negative size
    // allows none.
    return {
        .url = url, .onDownload = check, .onEnd = onEnd, .maxBody = maxBody, .sizeStated = true, .holdBack = holdBack};
}

Routine DownloadMgr::WaitDownload(std::string version, Ref<AssetBundleDatas> allFileData, Action<> updateCallBack,
                                  Action<float> updateSpeedActionCallback) {
    // Starts the first speed measurement here, not at some earlier time.
    _lastInterval = GameTime::real();
    updateSpeedAction = std::move(updateSpeedActionCallback);
    // Both tests are needed: the transfer can be idle before the bundles are queued, and the last
    // bundle can be counted while a task is still ending.
    while (transfer.hasTaskWorking() || !allBundleLoaded) {
        Invoke(updateCallBack);
        co_await EndOfFrame();
    }
    // Called once more so that the display gets the final figures.
    Invoke(updateCallBack);
    DownloadEnd(version, *allFileData);
}

void DownloadMgr::Update() {
    transfer.Update();
    ShowStorage();
    const double now = GameTime::real();
    // Without a speed callback the counter is left to grow, and nothing is measured.
    if (!updateSpeedAction || now <= _lastInterval + UpdateInterval)
        return;
    const double seconds = now - std::exchange(_lastInterval, now);
    // Taking the count and zeroing it is one step, so bytes that workers add meanwhile fall into
    // the next measurement. 6,000,000 bytes in 3 seconds give 2,000,000 a second.
    const auto downloadSpeed = static_cast<float>(static_cast<double>(downloadUpdateSize.exchange(0)) / seconds);
    Invoke(updateSpeedAction, downloadSpeed);
}

// Adds up whole sizes and takes the room off once, because each shortfall was measured against the
// same free space. For bundles of 100 and 50 with a room of 40, the shortfalls are 60 and 10, but
// together 150 - 40 = 110 is lacking.
void DownloadMgr::ShowStorage() {
    int64_t needed = 0;
    int64_t room = 0;
    uint64_t latest = 0;
    for (const Ref<BundleAttempts>& attempts : bundleAttempts) {
        if (attempts->shortfall <= 0)
            continue;
        needed += attempts->refusedSize;
        if (const uint64_t looked = attempts->lookedAt; looked > latest) {
            latest = looked;
            room = attempts->room;
        }
    }
    const int64_t lacking = std::max<int64_t>(needed - room, 0);
    // Raised on a change only, including the change back to 0 when room has been made.
    if (lacking != std::exchange(storageShort, lacking))
        OnStorageShort.Raise(lacking);
}

void DownloadMgr::DownloadEnd(const std::string& version, const AssetBundleDatas& allFileData) {
    transfer.NotifyStop();
    try {
        // The list file marks the folder as complete for VertionCatch, so it must not be written
        // before all bundles are in place. It also has to exist before the version is recorded,
        // since the next start reads it from there.
        File::WriteText(targetPath + version + "/" + AssetBundleDatas::cAllFileListName, allFileData.ToXml());
        // Comes before ProcessDownloadEnd, which needs the two flags and saves the code version
        // set here.
        CheckCode(allFileData);
        PersonalFile::singleton()->ProcessDownloadEnd(version, needRebootApp || needUpdateCode);
    } catch (const Error& error) {
        MyLog::LogError("download end error! version:{0},msg:{1}", LogQuote(version), LogQuote(error));
        OnDownloadError.Raise();
        return;
    }
    transfer.Log(Format("download end version:{0} fileCount:{1},downloadSize:{2}", LogQuote(version),
                        allDownloadFilesCount.load(), MathHalp::toSpaceString(downloadSize)));
    // Keeps the manager alive through FlushLog, even if a listener of OnEnd drops the last other
    // reference.
    const Ref<DownloadMgr> self(this);
    OnEnd.Raise();
    transfer.FlushLog();
}

void DownloadMgr::CheckCode(const AssetBundleDatas& allFileData) {
    PersonalInfo& personal = PersonalFile::singleton()->personalData;
    const Ref<AssetBundleData> library = allFileData.bundles.Find(
        [](const Ref<AssetBundleData>& bundle) { return bundle->download && bundle->name.ends_with("libgamecore"); });
    if (!library) {
        // A version without the library means going back to the shipped code, which is a change
        // only if downloaded code was in use.
        needUpdateCode = !personal.mCodeVersion.empty();
        if (needUpdateCode)
            PersonalFile::singleton()->ResetCodeFile();
        return;
    }
    // The same code version is already recorded, so no restart is asked for.
    if (personal.mCodeVersion == library->ver)
        return;
    // Checked before the record changes. On failure the old code version stays recorded, and the
    // resources of the new version are still taken into use.
    if (!Signature::VerifyFile(targetPath + BundleFiles::RelativePath(*library), GameConfig::Current().codePublicKey)) {
        MyLog::LogError("code signature error! version:{0}", LogQuote(library->ver));
        return;
    }
    needRebootApp = true;
    personal.mCodeVersion = library->ver;
    personal.mCodeExeVersion = GameConfig::Current().ExeVersion;
}

// Gives the path for the first record whose name contains "logicdll", or an empty string if there
// is none. `targetPath` must have been set by DownloadConfig.
std::string DownloadMgr::GetDLLBundlePath(const AssetBundleDatas& allFileData) const {
    const Ref<AssetBundleData> bundle =
        allFileData.bundles.Find([](const Ref<AssetBundleData>& record) { return Contains(record->name, "logicdll"); });
    if (!bundle)
        return "";
    const std::string path = targetPath + BundleFiles::RelativePath(*bundle);
    console::Info(Format("logic dll update: {0}", LogQuote(path)));
    return path;
}

} // namespace game
