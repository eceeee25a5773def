#pragma once

#include "framework/Singleton.h"
#include "resources/loading/AssetBundleRes.h"

namespace game {

/// The bundles that are open or opening, by name.
class AssetBundleMgr final : public Singleton<AssetBundleMgr> {
public:
    static bool needLog();

    /// The bundle with its open finished. The caller takes its own count, as with CreateAsync.
    Ref<AssetBundleRes> Create(const Ref<AssetBundleItem>& item);
    Ref<AssetBundleRes> CreateAsync(const Ref<AssetBundleItem>& item);
    Ref<AssetBundleRes> Find(const Ref<AssetBundleItem>& item) const { return mAssetBundles.Get(item->name()); }
    /// Closes a registered bundle that nobody holds any more.
    void Release(const Ref<AssetBundleRes>& info);

    void ClearSingleton() override;

private:
    Dict<std::string, Ref<AssetBundleRes>> mAssetBundles;
};

} // namespace game
