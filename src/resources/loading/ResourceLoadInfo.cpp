/*
 * Loads a built-in asset by its full name, blocking or through a coroutine, and drops both the
 * asset and the request on unload.
 */
#include "resources/loading/ResourceLoadInfo.h"

#include "engine/assets/Assets.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "resources/index/AssetIndex.h"

namespace game {

float ResourceLoadInfo::Progress() const {
    return mRequest ? mRequest->progress() : 1;
}

bool ResourceLoadInfo::Load() {
    Settle(Assets::Get().Load(resItem->assetFullName));
    if (!mAssetObj)
        MyLog::LogWarning("Not Exist Resource File :[" + LogQuote(resItem->assetFullName) + "]");
    return !mAssetObj.IsNull();
}

Task<> ResourceLoadInfo::AwaitRequest() {
    // The engine owns the request. Were it held here, the wait would outlast an engine that ends before it does.
    mRequest = Assets::Get().LoadAsync(resItem->assetFullName);
    const Task<> finished = mRequest->Finished();
    co_await finished;

    // Null here means that UnLoad ran during the wait or that the request is gone. Nothing is
    // stored then, and no warning is logged.
    const Ref<AssetRequest> request = std::exchange(mRequest, nullptr);
    Settle(request ? request->asset : nullptr);
    if (request && !mAssetObj)
        MyLog::LogWarning("LoadAsync Not Exist Resource File :[" + LogQuote(resItem->assetFullName) + "]");
    NotifyWaiters();
}

void ResourceLoadInfo::UnLoad() {
    // The base class goes first, so that the tracking callback runs while the asset is still held.
    BaseLoadInfo::UnLoad();
    mAssetObj = nullptr;
    mRequest = nullptr;
}

} // namespace game
