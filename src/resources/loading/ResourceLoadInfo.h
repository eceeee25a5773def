/*
 * Declares the load entry for built-in assets, which reports the progress of a pending request.
 */
#pragma once

#include "base/Task.h"
#include "resources/loading/BaseLoadInfo.h"

namespace game {

class AssetRequest;

/// The entry of a built-in asset.
class ResourceLoadInfo final : public BaseLoadInfo {
public:
    explicit ResourceLoadInfo(Ref<ResourceItem> item) : BaseLoadInfo(std::move(item)) {}

    ResourceType GetResourceType() const override { return ResourceType::ResourceType_Resource; }
    float Progress() const override;
    bool Load() override;
    void UnLoad() override;

private:
    // The returned task is dropped, since the outcome reaches callers through the entry's state
    // and its callbacks.
    void StartAsyncLoad() override { AwaitRequest(); }
    Task<> AwaitRequest();

    // Empty before and after an asynchronous load, when Progress gives 1.
    Weak<AssetRequest> mRequest;
};

} // namespace game
