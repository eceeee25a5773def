/*
 * Keeps one shared object for each bundle name, so that repeated requests do not open the file
 * again. An entry leaves when its last count is given back, or with all the others when the
 * singleton is cleared.
 */
#include "resources/loading/AssetBundleMgr.h"

#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"

namespace game {

bool AssetBundleMgr::needLog() {
    return GameConfig::Current().isOutPutBundleLog;
}

Ref<AssetBundleRes> AssetBundleMgr::Create(const Ref<AssetBundleItem>& item) {
    const Ref<AssetBundleRes> known = Find(item);
    if (!known)
        return mAssetBundles.Add(item->name(), AssetBundleRes::Create(item));
    known->TryWaitAsync();
    return known;
}

Ref<AssetBundleRes> AssetBundleMgr::CreateAsync(const Ref<AssetBundleItem>& item) {
    const Ref<AssetBundleRes> known = Find(item);
    return known ? known : mAssetBundles.Add(item->name(), AssetBundleRes::CreateAsync(item));
}

void AssetBundleMgr::Release(const Ref<AssetBundleRes>& info) {
    // The identity check passes over bundles that were never registered, and old ones whose name
    // now belongs to a successor.
    if (!info->noUse() || mAssetBundles.Get(info->name()) != info)
        return;
    info->Destroy();
    mAssetBundles.Remove(info->name());
}

void AssetBundleMgr::ClearSingleton() {
    // Keeps this object alive until the function ends, whatever the base class lets go of.
    const Ref<AssetBundleMgr> self(this);
    Singleton::ClearSingleton();
    for (const auto& [name, bundle] : std::exchange(mAssetBundles, {}))
        bundle->Destroy();
    MyLog::Log("bundle clear");
}

} // namespace game
