/*
 * Loads one asset out of a bundle, either in a blocking call or through a coroutine. Both ways
 * take a count on the bundle once, wait for its open to end, settle the entry's state and then
 * call the waiters. Unloading gives the count back, at once or after a configured delay.
 */
#include "resources/loading/AssetBundleLoadInfo.h"

#include "base/File.h"
#include "engine/assets/Bundle.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/loading/AssetBundleMgr.h"
#include "resources/loading/SpeedCheck.h"

namespace game {

std::string AssetBundleLoadInfo::NameInBundle() const {
    return Path::FileName(resItem->assetFullName);
}

// Callers check first that mBundle is empty, so an entry never holds two counts.
void AssetBundleLoadInfo::Hold(const Ref<AssetBundleRes>& bundle) {
    mBundle = bundle;
    mBundle->AddRef();
}

bool AssetBundleLoadInfo::Load() {
    Settle(LoadNow());
    NotifyWaiters();
    return !mAssetObj.IsNull();
}

Ref<Asset> AssetBundleLoadInfo::LoadNow() {
    if (!mBundle)
        Hold(AssetBundleMgr::singleton()->Create(resItem->bundle));
    // The local reference keeps the bundle alive for the rest of the call, even if mBundle is
    // emptied meanwhile.
    const Ref<AssetBundleRes> holder = mBundle;
    // An earlier asynchronous start may have left the bundle still opening; this finishes it now.
    holder->TryWaitAsync();
    if (!holder->bundle()) {
        MyLog::Log("Not Exist AssetBundle File : " + LogQuote(resItem->assetFullName));
        return nullptr;
    }
    const SpeedCheck timing("bundle load " + NameInBundle());
    Ref<Asset> asset = holder->bundle()->Load(NameInBundle());
    if (!asset)
        MyLog::Log("load asset error! " + LogQuote(NameInBundle()));
    return asset;
}

void AssetBundleLoadInfo::StartAsyncLoad() {
    if (!mBundle)
        Hold(AssetBundleMgr::singleton()->CreateAsync(resItem->bundle));
    async_loadBundle();
}

Task<> AssetBundleLoadInfo::async_loadBundle() {
    co_await mBundle->task();
    // UnLoad empties mBundle, so this test must come before it is used again.
    if (hasDestroy())
        co_return;

    Ref<Asset> asset;
    if (mBundle->bundle()) {
        const Ref<AssetRequest> request = mBundle->bundle()->LoadAsync(NameInBundle());
        co_await request->Finished();
        if (hasDestroy())
            MyLog::LogError("_loadAsync error!: load " + LogQuote(path()));
        else if (!(asset = request->asset) && !mAssetObj)
            MyLog::LogError("_loadAsync error!: " + LogQuote(path()));
    } else {
        MyLog::LogError("{0}.LoadAsync:{1} Async Load AssetBundle Fail!", ClassName(),
                        LogQuote(resItem->assetFullName));
    }
    Settle(asset);
    NotifyWaiters();
}

void AssetBundleLoadInfo::UnLoad() {
    BaseLoadInfo::UnLoad();
    // Emptying the field first means that a second UnLoad finds nothing and cannot give the count
    // back twice.
    const Ref<AssetBundleRes> bundle = std::exchange(mBundle, nullptr);
    if (!bundle)
        return;
    const float delay = GameConfig::Current().bundle_catch_time;
    // The count stays up during the delay, so a new request for the bundle in that time finds it
    // still registered.
    if (delay > 0 && TimeMgr::singleton())
        TimeMgr::singleton()->AddOnceEvent(delay, [bundle] { bundle->SubRef(); });
    else
        bundle->SubRef();
}

} // namespace game
