#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

class DownLoadData;
class DownloadMgr;
class GameDownload;
class GetVersionData;
class NativeMgr;
struct AssetBundleData;
struct AssetBundleDatas;

/// Brings the resources up to date: first from the bundles that came with the program, then from the download host. A
/// download never goes on with the present login. It ends in a relogin, a restart or a quit.
class UIDownload final : public UIItemWidget {
public:
    static void Describe(Class<UIDownload>& c);

    /// Ends in the login state CheckDownloading.
    void CheckLocalData();
    /// Acts on the version service's answer. True when a download has begun.
    bool CheckDownload(const Ref<GetVersionData>& data);
    void LoadGameDownload();
    /// Also ends the word about storage.
    void UnloadGameDownload();

    /// The most room that the download lacks on the disk, while it lacks any; then 0.
    Event<int64_t> OnStorageShort{this};

private:
    using Index = Ref<AssetBundleDatas>;
    using Bundles = List<Ref<AssetBundleData>>;

    void OnUpdate() override;
    void OnDestroy() override;

    void OnLocalConfig(const std::string& version, const Index& allFileData, const Bundles& allBundles);
    void UncompressLocalData(const std::string& version, const Index& allFileData, const Bundles& allBundles);

    Task<> OfferProgram(std::string version, std::string url);
    bool DownloadConfig(const DownLoadData& offer);
    Task<> OfferDownload(std::string version, Index allFileData, Bundles bundles);
    void DownloadResources(const std::string& version, const Index& allFileData, const Bundles& bundles);
    void OnDownloadFinished();
    Task<> RebootApp();
    void StopDownload();

    void ShowProgress(bool show);

    Ref<Node> root;

    Ref<GameDownload> uidownLoad;
    Ref<DownloadMgr> downloadMgr;
    Ref<NativeMgr> nativeMgr;
};

} // namespace game
