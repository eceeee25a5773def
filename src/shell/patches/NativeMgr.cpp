#include "shell/patches/NativeMgr.h"

#include "base/File.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/threads/TaskMgr.h"
#include "framework/time/Clock.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/PersonalFile.h"
#include "resources/download/BundleFiles.h"
#include "shell/platform/device/SystemUtil.h"

#include <atomic>

namespace game {

namespace {

constexpr int MinWorkers = 2;

std::optional<std::vector<uint64_t>> NumbersOf(std::string_view version) {
    std::vector<uint64_t> numbers;
    for (const std::string& part : Split(version, '.'))
        if (!std::ranges::all_of(part, IsDigit) || !TryParseULong(part, numbers.emplace_back()))
            return std::nullopt;
    return numbers;
}

/// On a worker. Gives whether the bundle is in place.
bool InstallPackaged(IWorker& worker, const AssetBundleData& bundle, const std::string& source,
                     const std::string& bundleRoot) {
    try {
        const uint32_t crc = BundleFiles::Install(worker, bundle, File::ReadBytes(source), bundleRoot);
        if (crc != bundle.crc)
            MyLog::LogError("download crc error! www.crc:{0},bundle.crc:{1},bundle:{2}", crc, bundle.crc,
                            LogQuote(source));
        return crc == bundle.crc;
    } catch (const std::exception& error) {
        MyLog::LogError("install local bundle error {0},{1}", LogQuote(source), LogQuote(error));
        return false;
    }
}

} // namespace

bool IsNewerVersion(std::string_view version, std::string_view than) {
    const auto numbers = NumbersOf(version);
    const auto otherNumbers = NumbersOf(than);
    return numbers && otherNumbers ? *numbers > *otherNumbers : version > than;
}

struct NativeMgr::Progress {
    std::atomic<int> installed = 0;
    std::atomic<int> failed = 0;
};

NativeMgr::NativeMgr()
    : taskMgr(New<TaskMgr>(MinWorkers, Clock::Current().processorCount() * 2 + MinWorkers)),
      progress(std::make_shared<Progress>()), lastUpdateTime(Clock::Current().LocalNow()) {}

NativeMgr::~NativeMgr() {
    Stop(); // a relogin or the quit may come in the middle
}

Routine NativeMgr::LoadConfig() {
    sourcePath = Path::Combine(Device::Current().shippedFolder(), AssetBundleDatas::cAllFileListName);
    if (!File::Exists(sourcePath))
        co_return LoadEnd();
    targetPath = _ResourceMgr::singleton()->bundleRootPath();
    taskMgr->Start();
    co_await NextFrame();

    const Ref<AssetBundleDatas> list = nativeAssetBundleDatas = ReadPackagedList();
    if (!list || !IsNewerVersion(list->curVersion, PersonalFile::singleton()->personalData.mVersion))
        co_return LoadEnd();
    _DeleteFiles.Add(sourcePath);

    VertionCatch versions(targetPath);
    const auto isNeeded = [&](const Ref<AssetBundleData>& bundle) {
        return bundle->nativeRes && !versions.IsInstalled(*bundle);
    };
    OnloadLocalConfigEnd.Raise(list->curVersion, list, list->bundles.FindAll(isNeeded));
}

Ref<AssetBundleDatas> NativeMgr::ReadPackagedList() {
    try {
        const Ref<AssetBundleDatas> list = AssetBundleDatas::FromXml(File::ReadText(sourcePath));
        // These names decide what is deleted.
        const auto leadsOut = [](const Ref<AssetBundleData>& bundle) { return !Path::StaysInside(bundle->name); };
        if (!Path::StaysInside(list->curVersion) || list->bundles.Exists(leadsOut))
            Throw(ErrorKind::Format, "a name leaves its folder");
        return list;
    } catch (const Error& error) {
        MyLog::LogError("read local config error {0},{1}", sourcePath, LogQuote(error.message()));
        return nullptr;
    }
}

Routine NativeMgr::StartUncompressLocalBundles(std::string version, Ref<AssetBundleDatas> allFileData,
                                               Bundles allLocalBundles) {
    allBundleLoaded = false;
    if (allLocalBundles.IsEmpty())
        co_return MainThreadLogic::singleton()->AddRun([self = Ref(this)] { self->LocalDataEnd(); });

    ClearVersionFolder(version, *allFileData, allLocalBundles);
    for (const Ref<AssetBundleData>& bundle : allLocalBundles)
        UnCompressFile(bundle);

    for (int seen = 0; fileSize() + progress->failed < allLocalBundles.Count();) {
        co_await NextFrame();
        if (fileSize() > seen)
            lastUpdateTime = Clock::Current().LocalNow();
        seen = fileSize();
    }
    allBundleLoaded = true;
}

/// Of what an interrupted install or download left there, only the bundles that the selection relied on stay.
void NativeMgr::ClearVersionFolder(const std::string& version, const AssetBundleDatas& allFileData,
                                   const Bundles& selected) {
    const std::string folder = targetPath + version + "/";
    if (File::Exists(folder + AssetBundleDatas::cAllFileListName))
        return; // complete, so it relied on all of them

    Set<std::string> kept;
    for (const Ref<AssetBundleData>& bundle : allFileData.bundles)
        if (bundle->nativeRes)
            kept.Add(targetPath + BundleFiles::RelativePath(*bundle));
    for (const Ref<AssetBundleData>& bundle : selected)
        kept.Remove(targetPath + BundleFiles::RelativePath(*bundle));
    for (const std::string& file : Directory::FilesRecursive(folder))
        if (!kept.Contains(folder + file))
            SystemUtil::DeleteFile(folder + file);
}

void NativeMgr::UnCompressFile(const Ref<AssetBundleData>& bundle) {
    const std::string source = Device::Current().shippedFolder() + "/native/" + bundle->name + bundle->Extension();
    _DeleteFiles.Add(source);
    // The worker reads the file too, so that no more packed bundles are in memory than there are workers.
    taskMgr->AddTask([bundle, source, root = targetPath, progress = progress](IWorker& worker) {
        ++(InstallPackaged(worker, *bundle, source, root) ? progress->installed : progress->failed);
    });
}

Routine NativeMgr::WaitUncompressLocal(std::string, Ref<AssetBundleDatas>, Action<> updateCallBack) {
    for (co_await EndOfFrame(); !ended; co_await EndOfFrame()) {
        if (!allBundleLoaded)
            Invoke(updateCallBack);
        else if (progress->failed > 0)
            LoadEnd();
        else
            LocalDataEnd();
    }
}

void NativeMgr::LoadEnd() {
    NotifyStop();
    if (!std::exchange(ended, true))
        OnEnd.Raise();
}

void NativeMgr::LocalDataEnd() {
    DeleteNativeRes();
    LoadEnd();
}

void NativeMgr::DeleteNativeRes() {
    for (const std::string& path : std::exchange(_DeleteFiles, {}))
        SystemUtil::DeleteFile(path);
}

void NativeMgr::CopyBundleDataFile() {
    if (const Ref<AssetBundleDatas> list = std::exchange(nativeAssetBundleDatas, nullptr))
        File::WriteText(targetPath + list->curVersion + "/" + AssetBundleDatas::cAllFileListName, list->ToXml());
}

void NativeMgr::Update() {
    taskMgr->Update();
}

void NativeMgr::NotifyStop() {
    taskMgr->NotifyStop();
}

void NativeMgr::Stop() {
    taskMgr->Stop(false);
}

bool NativeMgr::hasTaskWorking() const {
    return taskMgr->hasTaskWorking();
}

int NativeMgr::fileSize() const {
    return progress->installed;
}

} // namespace game
