#pragma once

#include "base/Task.h"
#include "resources/loading/BaseLoadInfo.h"

namespace game {

class AssetBundleRes;

/// The entry of an asset in a downloaded bundle, on which it holds one count until it is unloaded.
class AssetBundleLoadInfo final : public BaseLoadInfo {
public:
    explicit AssetBundleLoadInfo(Ref<ResourceItem> item) : BaseLoadInfo(std::move(item)) {}

    ResourceType GetResourceType() const override { return ResourceType::ResourceType_AssetBundle; }
    bool Load() override;
    void UnLoad() override;

private:
    void StartAsyncLoad() override;
    Task<> async_loadBundle();
    Ref<Asset> LoadNow();
    void Hold(const Ref<AssetBundleRes>& bundle);
    /// What the bundle calls the asset: its file name.
    std::string NameInBundle() const;

    Ref<AssetBundleRes> mBundle;
};

} // namespace game
