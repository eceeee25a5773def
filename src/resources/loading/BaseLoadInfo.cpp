/*
 * Holds the state and the waiting callbacks that all load entries share. A derived class fetches
 * the asset, passes it to Settle and then calls NotifyWaiters, in that order, so that callbacks
 * see the final state.
 */
#include "resources/loading/BaseLoadInfo.h"

#include "base/Log.h"
#include "resources/config/GameConfig.h"
#include "resources/index/AssetIndex.h"
#include "resources/tracking/AssetMgr.h"

namespace game {

BaseLoadInfo::BaseLoadInfo(Ref<ResourceItem> item) : resItem(std::move(item)) {}

const std::string& BaseLoadInfo::path() const {
    return resItem->assetName;
}

void BaseLoadInfo::LoadAsync(OnLoadEnd onLoadEnd) {
    mLoadAsync = true;
    // The state must change before the callback is registered, or WaitLoadAsync would call it at
    // once.
    mLoadedState = LoadState::Loding;
    WaitLoadAsync(std::move(onLoadEnd));
    StartAsyncLoad();
}

void BaseLoadInfo::WaitLoadAsync(OnLoadEnd onLoadEnd) {
    if (!onLoadEnd)
        return;
    if (mLoadedState == LoadState::Loding)
        mOnLoadEnd.Add(std::move(onLoadEnd));
    else
        onLoadEnd(this);
}

void BaseLoadInfo::Settle(const Ref<Asset>& asset) {
    // Only the first asset counts, so an overtaken load that arrives later is not tracked a second
    // time.
    const bool arrived = asset && !mAssetObj;
    if (arrived)
        mAssetObj = asset;
    mLoadedState = mAssetObj ? LoadState::Loded : LoadState::Error;
    if (arrived && GameConfig::Current().useAssetMgr)
        AssetMgr::singleton()->Track(this);
}

void BaseLoadInfo::NotifyWaiters() {
    const Ref<BaseLoadInfo> self(this);
    // The flag is tested before each callback, because an earlier one may have unloaded the entry.
    for (const OnLoadEnd& waiter : std::exchange(mOnLoadEnd, {}))
        if (!unloaded)
            RunGuarded("load callback of " + path(), [&] { waiter(self); });
}

void BaseLoadInfo::UnLoad() {
    unloaded = true;
    wholeSprite = nullptr;
    Invoke(std::exchange(releaseAssertSet, nullptr));
    mOnLoadEnd.Clear();
}

} // namespace game
