#pragma once

// Installs the bundles that came inside the application's package, in the layout of the download, which then skips
// them. The download screen drives it, on routines of the main object:
//
//     LoadConfig()  ->  OnloadLocalConfigEnd  ->  LoadEnd(), or StartUncompressLocalBundles beside WaitUncompressLocal
//
// Every road ends in OnEnd, once. The packaged files are deleted only when all of them were installed, so after a
// failure or a quit the next start goes on with what is missing. Everything but the unpacking is on the main thread.

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Set.h"
#include "engine/scene/Routine.h"
#include "resources/index/AssetBundleDatas.h"

#include <memory>

namespace game {

class TaskMgr;

class NativeMgr final : public Object {
public:
    using Bundles = List<Ref<AssetBundleData>>;

    NativeMgr();
    ~NativeMgr() override;

    /// Reads the packaged list and selects what has to be installed.
    Routine LoadConfig();
    Routine StartUncompressLocalBundles(std::string version, Ref<AssetBundleDatas> allFileData,
                                        Bundles allLocalBundles);
    /// Calls back at the end of every frame until the bundles are through, and then ends the installer.
    Routine WaitUncompressLocal(std::string version, Ref<AssetBundleDatas> allFileData, Action<> updateCallBack);
    /// Ends the installer and leaves the packaged files.
    void LoadEnd();

    /// Writes the packaged list into its version's folder, which marks that version complete.
    void CopyBundleDataFile();

    // The workers.
    void Update();
    void NotifyStop();
    void Stop();
    bool hasTaskWorking() const;

    /// The number of bundles installed so far, and when the last one was.
    int fileSize() const;
    DateTime LastUpdateTime() const { return lastUpdateTime; }
    /// The number to install, for the caller's progress bar.
    int TotolFileSize = 0;

    Event<const std::string& /*version*/, const Ref<AssetBundleDatas>&, const Bundles&> OnloadLocalConfigEnd{this};
    Event<> OnEnd{this};

private:
    struct Progress;

    Ref<AssetBundleDatas> ReadPackagedList();
    void ClearVersionFolder(const std::string& version, const AssetBundleDatas& allFileData, const Bundles& selected);
    void UnCompressFile(const Ref<AssetBundleData>& bundle);
    void LocalDataEnd();
    void DeleteNativeRes();

    const Ref<TaskMgr> taskMgr;
    const std::shared_ptr<Progress> progress; // shared with the jobs
    DateTime lastUpdateTime;
    std::string sourcePath;
    std::string targetPath;
    Set<std::string> _DeleteFiles;
    Ref<AssetBundleDatas> nativeAssetBundleDatas;
    bool allBundleLoaded = false; // every job has ended, well or not
    bool ended = false;
};

/// Number by number when both are numbers between dots, otherwise as text.
bool IsNewerVersion(std::string_view version, std::string_view than);

} // namespace game
