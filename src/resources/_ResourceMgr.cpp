#include "resources/_ResourceMgr.h"

#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "framework/time/TimeMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/loading/AssetBundleLoadInfo.h"
#include "resources/loading/AssetBundleMgr.h"
#include "resources/loading/ResourceLoadInfo.h"

namespace game {

namespace {

Ref<BaseLoadInfo> MakeEntry(const Ref<ResourceItem>& item) {
    if (item->isDonwload())
        return New<AssetBundleLoadInfo>(item);
    return New<ResourceLoadInfo>(item);
}

void LogDetail(const std::string& text) {
    if (GameConfig::Current().isOutPutResourceLog)
        MyLog::Log(text);
}

} // namespace

_ResourceMgr::_ResourceMgr(std::string_view BigVersionName)
    : mDownloadRoot(Device::Current().dataFolder()),
      mBundleRootPath(ProductBundleRootPathByBigVersionName(BigVersionName)),
      mLocalBundleRootPath(ProductLocalBundleRootPathByBigVersionName() + "/native/"),
      mAssetBundleMgr(New<AssetBundleMgr>()) {
    if (GameConfig::Current().isOutPutResourceLog)
        TimeMgr::singleton()->AddEvent(0, Bind<&_ResourceMgr::WatchDiagnosticKeys>(this));
}

void _ResourceMgr::ClearSingleton() {
    const Ref<_ResourceMgr> self(this);
    Singleton::ClearSingleton();
    ClearAllResource();
}

std::string _ResourceMgr::GetDownloadResWebRoot() {
    return GameConfig::singleton() ? std::to_string(GameConfig::Current().resId) : "";
}

std::string _ResourceMgr::ProductBundleRootPathByBigVersionName(std::string_view BigVersionName) {
    const std::string& dataFolder = Device::Current().dataFolder();
    return BigVersionName.empty() ? Format("{0}/{1}/", dataFolder, GetPlatformName())
                                  : Format("{0}/{1}/{2}/", dataFolder, BigVersionName, GetPlatformName());
}

std::string _ResourceMgr::ProductLocalBundleRootPathByBigVersionName() {
    return Device::Current().shippedFolder();
}

std::string _ResourceMgr::engineResourcesPath() {
    return Device::Current().contentFolder + "/";
}

void _ResourceMgr::SetBigVersionName(std::string_view BigVersionName) {
    mBundleRootPath = ProductBundleRootPathByBigVersionName(BigVersionName);
}

std::string _ResourceMgr::ProductBundlePathByVersion(std::string_view version) const {
    return Format("{0}{1}/", mBundleRootPath, version);
}

std::string _ResourceMgr::ProductBundlePathByAssetBundle(const AssetBundleData& bundle) const {
    return Format("{0}{1}/{2}{3}", mBundleRootPath, bundle.ver, bundle.name, bundle.extension);
}

Task<> _ResourceMgr::GetStreamingResAbsolutePath(std::string relativePath, Action<bool, std::string> callback) {
    const int dot = LastIndexOf(relativePath, ".");
    const std::string key = "streamingassets/" + ToLower(Substring(relativePath, 0, dot));
    const std::string extension = Substring(relativePath, dot);
    const Ref<ResourceItem> item = index.Find(key);
    if (item && item->bundle && EqualsIgnoreCase(item->bundle->data->extension, extension)) {
        Invoke(callback, true, ProductBundlePathByVersion(item->bundle->data->ver) + key + extension);
        co_return;
    }

    // Callers count on the answer for a shipped file coming in a later frame.
    co_await TimeMgr::singleton()->NextFrameAsync();
    const bool exists = File::Exists(Path::Combine(ProductLocalBundleRootPathByBigVersionName(), relativePath));
    const std::string result = exists ? relativePath : "";
    MyLog::Log("GetStreamingResAbsolutePath result path is " + LogQuote(result));
    Invoke(callback, false, result);
}

bool _ResourceMgr::Init(const AssetBundleDatas& fileListTable) {
    index.Build(fileListTable);
    return true;
}

Ref<ResourceItem> _ResourceMgr::FindResourceItem(std::string_view path) {
    return index.FindOrAdd(ToLower(path));
}

bool _ResourceMgr::Exists(std::string_view path) {
    const Ref<ResourceItem> item = FindResourceItem(path);
    return item->bundle || Assets::Get().Contains(item->assetFullName);
}

Ref<BaseLoadInfo> _ResourceMgr::FindResourceInCache(std::string_view path) const {
    return mResourceObjects.Get(ToLower(path));
}

Ref<BaseLoadInfo> _ResourceMgr::ResourceLoad(const Ref<ResourceItem>& item) {
    const Ref<BaseLoadInfo> entry = mResourceObjects.Get(item->assetName);
    if (!entry)
        return ResourceLoadImp(item);
    // Counted first: finishing the load runs callbacks, which may give back the other counts.
    AddResourceRef(entry);
    if (entry->loadState() == LoadState::Loding)
        entry->Load();
    return entry;
}

Ref<BaseLoadInfo> _ResourceMgr::ResourceLoadImp(const Ref<ResourceItem>& item) {
    const std::string text = "load resource [" + item->assetName + "]";
    LogDetail(text);
    const TestSpeed timing(text, GameConfig::Current().isOutPutCheckSpeed ? 0.05 : 0.5);
    const Ref<BaseLoadInfo> entry = MakeEntry(item);
    if (!entry->Load()) {
        entry->UnLoad();
        return nullptr;
    }
    Register(entry);
    return entry;
}

Ref<BaseLoadInfo> _ResourceMgr::ResourceLoadAsync(std::string_view path, OnLoadEnd onLoadEnd) {
    const Ref<ResourceItem> item = FindResourceItem(path);
    downLoadPath.Add(item->assetName);
    return ResourceLoadAsync(item, Bind(this, [this, onLoadEnd = std::move(onLoadEnd)](const Ref<BaseLoadInfo>& entry) {
                                 downLoadPath.Remove(entry->path());
                                 Invoke(onLoadEnd, entry);
                             }));
}

Ref<BaseLoadInfo> _ResourceMgr::ResourceLoadAsync(const Ref<ResourceItem>& item, OnLoadEnd onLoadEnd) {
    const Ref<BaseLoadInfo> entry = mResourceObjects.Get(item->assetName);
    if (!entry)
        return ResourceLoadAsyncImp(item, std::move(onLoadEnd));
    AddResourceRef(entry);
    entry->WaitLoadAsync(std::move(onLoadEnd));
    return entry;
}

Ref<BaseLoadInfo> _ResourceMgr::ResourceLoadAsyncImp(const Ref<ResourceItem>& item, OnLoadEnd onLoadEnd) {
    const Ref<BaseLoadInfo> entry = MakeEntry(item);
    Register(entry);
    LogDetail("async load resource [" + entry->path() + "]");
    entry->LoadAsync([onLoadEnd = std::move(onLoadEnd)](const Ref<BaseLoadInfo>& loaded) {
        LogDetail("async load resource end [" + loaded->path() + "]");
        Invoke(onLoadEnd, loaded);
    });
    return entry;
}

void _ResourceMgr::Register(const Ref<BaseLoadInfo>& entry) {
    mResourceObjects.Add(entry->path(), entry);
    onLoad.Raise(entry);
    recorder.RecordLoad(entry->path());
}

void _ResourceMgr::AddResourceRef(const Ref<BaseLoadInfo>& loadinfo) {
    RemoveDelayUnload(loadinfo);
    loadinfo->AddRef();
}

void _ResourceMgr::outPutResource() const {
    MyLog::Log("outPutResource. begin");
    for (const auto& [key, entry] : mResourceObjects)
        console::Info("res." + key + " , noUse = " + std::to_string(entry->refCount()));
    MyLog::Log("outPutResource. end");
}

void _ResourceMgr::WatchDiagnosticKeys() {
    const Input& input = Input::Current();
    if (!input.IsKeyHeld(Key::LeftControl))
        return;
    if (input.WasKeyPressed(Key::K))
        BeginRecordUseResource();
    else if (input.WasKeyPressed(Key::J))
        EndRecordUseResource();
    else if (input.WasKeyPressed(Key::O))
        outPutResource();
}

} // namespace game
