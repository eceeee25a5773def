#pragma once

// A load entry holds one asset for the whole client: every owner that asks the resource manager for the same key gets
// the same entry and one count on it. That count decides when the asset is unloaded, and has nothing to do with how
// long the entry itself lives.

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/List.h"
#include "engine/assets/Asset.h"

namespace game {

class BaseLoadInfo;
class Sprite;
struct ResourceItem;

GAME_ENUM(LoadState, Init, Loding, Loded, Error);

enum class ResourceType { ResourceType_Resource, ResourceType_AssetBundle };

using OnLoadEnd = Action<const Ref<BaseLoadInfo>&>;

class BaseLoadInfo : public Object {
public:
    LoadState loadState() const { return mLoadedState; }
    const Ref<ResourceItem>& resourceItem() const { return resItem; }
    /// The asset's key.
    const std::string& path() const;
    /// Null until it is loaded, and when that failed.
    const Ref<Asset>& GetResObject() const { return mAssetObj; }
    bool isLoadAsync() const { return mLoadAsync; }
    bool hasDestroy() const { return unloaded; }

    int refCount() const { return mRef; }
    bool noUse() const { return mRef < 1; }
    void AddRef() { ++mRef; }
    void _SubRef() { mRef = std::max(mRef - 1, 0); }

    virtual ResourceType GetResourceType() const = 0;
    virtual float Progress() const { return 1; }
    /// May overtake an asynchronous load. Gives whether there is an asset.
    virtual bool Load() = 0;
    void LoadAsync(OnLoadEnd onLoadEnd);
    /// Calls back when the load has ended, well or not: at once if it has, and never if the entry is unloaded first.
    void WaitLoadAsync(OnLoadEnd onLoadEnd);
    virtual void UnLoad();

    /// Set by asset tracking, for as long as the asset is loaded: gives back the references it found.
    Action<> releaseAssertSet;
    /// The whole of the asset's texture as a sprite, once an image showed it so, kept for as long as the asset is
    /// loaded: images that show the picture in turn share one rather than each making it anew.
    Ref<Sprite> wholeSprite;

protected:
    explicit BaseLoadInfo(Ref<ResourceItem> item);

    virtual void StartAsyncLoad() = 0;
    /// Makes the state final: `Loded` with an asset, `Error` without. An asset that is already there stays.
    void Settle(const Ref<Asset>& asset);
    void NotifyWaiters();

    const Ref<ResourceItem> resItem;
    Ref<Asset> mAssetObj;

private:
    List<OnLoadEnd> mOnLoadEnd;
    int mRef = 1;
    LoadState mLoadedState = LoadState::Init;
    bool mLoadAsync = false;
    bool unloaded = false;
};

} // namespace game
