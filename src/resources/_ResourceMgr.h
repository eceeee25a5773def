#pragma once

// The one place where a path becomes a loaded asset: from a downloaded bundle if the index lists it, otherwise from the
// built-in content. Paths are written without extension, in any case.
//
// Every load adds one count to the asset's entry, which the caller gives back once with UnLoadResource. An entry that
// nobody counts waits a while before it is unloaded, for an owner that asks again. Feature code does not come here: it
// loads through its owner's ResourceSet, which does the counting. Main thread only.

#include "base/Set.h"
#include "base/Task.h"
#include "framework/Singleton.h"
#include "resources/index/AssetIndex.h"
#include "resources/loading/BaseLoadInfo.h"
#include "resources/loading/ResourceUseRecorder.h"

namespace game {

class AssetBundleMgr;
class IEventHandle;

class _ResourceMgr final : public Singleton<_ResourceMgr> {
public:
    static constexpr const char* sAndroid = "Android";
    static constexpr const char* sIOS = "IOS";
    static constexpr const char* sPC = "PC";

    explicit _ResourceMgr(std::string_view BigVersionName = {});
    void ClearSingleton() override;

    // Folders. The download servers know us as the Android client, wherever we run.

    static std::string GetPlatformName() { return sAndroid; }
    static int GetPlatformNameId() { return 2; }
    static std::string GetDownloadResLocalRoot() { return GetPlatformName(); }
    static std::string GetDownloadResWebRoot();
    static std::string ProductBundleRootPathByBigVersionName(std::string_view BigVersionName);
    /// The folder of the plain files that are shipped with the program.
    static std::string ProductLocalBundleRootPathByBigVersionName();

    void SetBigVersionName(std::string_view BigVersionName);
    const std::string& downloadRootPath() const { return mDownloadRoot; }
    const std::string& bundleRootPath() const { return mBundleRootPath; }
    const std::string& localBundleRootPath() const { return mLocalBundleRootPath; }
    static std::string engineResourcesPath();
    std::string ProductBundlePathByVersion(std::string_view version) const;
    std::string ProductLocalBundlePathByVersion(std::string_view /*version*/) const { return mLocalBundleRootPath; }
    std::string ProductBundlePathByAssetBundle(const AssetBundleData& bundle) const;

    /// Finds a shipped file such as a video. The callback gets (true, the full path) of a downloaded copy, or else
    /// false with `relativePath` if the shipped file exists and with an empty text if it does not.
    Task<> GetStreamingResAbsolutePath(std::string relativePath, Action<bool, std::string> callback);

    // The index

    bool Init(const AssetBundleDatas& fileListTable);
    /// Never null.
    Ref<ResourceItem> FindResourceItem(std::string_view path);
    /// In a bundle or built in. It loads and logs nothing, so it suits an asset that is optional.
    bool Exists(std::string_view path);
    const Ref<AssetBundleMgr>& assetBundleMgr() const { return mAssetBundleMgr; }

    // Loading

    Ref<BaseLoadInfo> FindResourceInCache(std::string_view path) const;
    /// Null when there is no such asset. Finishes an asynchronous load of the same asset.
    Ref<BaseLoadInfo> ResourceLoad(std::string_view path) { return ResourceLoad(FindResourceItem(path)); }
    Ref<BaseLoadInfo> ResourceLoad(const Ref<ResourceItem>& item);
    /// Gives the entry at once. The callback comes when the load has ended, well or not, which may be at once too.
    Ref<BaseLoadInfo> ResourceLoadAsync(std::string_view path, OnLoadEnd onLoadEnd = {});
    Ref<BaseLoadInfo> ResourceLoadAsync(const Ref<ResourceItem>& item, OnLoadEnd onLoadEnd);
    void AddResourceRef(const Ref<BaseLoadInfo>& loadinfo);
    bool hasDownLoadAsync() const { return !downLoadPath.IsEmpty(); }

    // Unloading

    /// Gives back one count; true when it was the last.
    bool UnLoadResource(const Ref<BaseLoadInfo>& info, bool immedia = false);
    void UnLoadAllDelayResource();
    /// Empties the caches as far as the memory in use calls for, then lets the engine free what nothing refers to.
    /// Callers share a pass that is running; shortly after one, a call does nothing.
    Task<> ReleaseEngineNoUseResources(std::string context, bool isLowMemory);

    // Looking for leaks

    void BeginRecordUseResource() { recorder.Begin(); }
    void EndRecordUseResource() { recorder.Dump(); }
    void outPutResource() const;
    void RegInstance(const Ref<Object>& obj, std::string stack) { recorder.RecordInstance(obj, std::move(stack)); }

    Event<const Ref<BaseLoadInfo>&> onLoad;
    Event<const Ref<BaseLoadInfo>&> onUnLoad;

private:
    Ref<BaseLoadInfo> ResourceLoadImp(const Ref<ResourceItem>& item);
    Ref<BaseLoadInfo> ResourceLoadAsyncImp(const Ref<ResourceItem>& item, OnLoadEnd onLoadEnd);
    void Register(const Ref<BaseLoadInfo>& entry);
    void StartDelayUnloadResource(const Ref<BaseLoadInfo>& info);
    void RemoveDelayUnload(const Ref<BaseLoadInfo>& info);
    void UnLoadResorce(const Ref<BaseLoadInfo>& info);
    void ClearAllResource();
    Task<> RunReleasePass(bool isLowMemory);
    void WatchDiagnosticKeys();

    std::string mDownloadRoot;
    std::string mBundleRootPath;
    std::string mLocalBundleRootPath;
    AssetIndex index;
    Ref<AssetBundleMgr> mAssetBundleMgr;
    Dict<std::string, Ref<BaseLoadInfo>> mResourceObjects;
    Dict<Ref<BaseLoadInfo>, Ref<IEventHandle>> mDelayUnload;
    Set<std::string> downLoadPath;
    ResourceUseRecorder recorder;

    bool hasReleaseResource = false; // something was unloaded since the last release pass
    Task<> sourceTask;               // the latest release pass
    Task<> timeTask;                 // the pause after it
};

} // namespace game
