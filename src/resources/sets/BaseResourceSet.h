#pragma once

// Every owner of assets (a window, a widget, a scene) has one set, loads and instantiates through it, and gives
// everything back by clearing or disposing it.
//
// - A set holds one record for each path, and the record one count on the asset's load entry, however often the owner
//   asked. The record counts the owner's uses.
// - An instance holds one use of its record. Destroying its node, by any means, gives that use back.
// - Clearing destroys the instances and releases the records. Loads that were under way never call back, and the
//   awaitable forms never complete, so an owner need not ask whether it still exists.
// - A disposed set is cleared, and refuses all further work.
//
// Main thread only.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Task.h"
#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"
#include "framework/threads/ThreadSafeDisposable.h"

namespace game {

class BaseLoadInfo;
class Node;
class Sprite;

class BaseResourceSet : public ThreadSafeDisposable {
public:
    class ResourceInfo : public Object {
    public:
        ResourceInfo(BaseResourceSet* resourceSet, Ref<BaseLoadInfo> loadInfo);

        const std::string& path() const;
        /// Null while it is loading, and when that failed.
        const Ref<Asset>& resObject() const;
        const Ref<BaseLoadInfo>& internalLoadInfo() const { return loadInfo; }
        int refCount() const { return iCount; }

        void AddRef() { ++iCount; }
        /// Gives back one use; the last takes the record out of its set.
        void Release(bool immediate = false);

    private:
        friend BaseResourceSet;

        Weak<BaseResourceSet> resourceSet;
        const Ref<BaseLoadInfo> loadInfo;
        int iCount = 1;
        bool cleared = false;
    };

    using OnLoadResEnd = Action<const Ref<ResourceInfo>&>;
    using OnObjectLoadEnd = Action<const Ref<Object>&>;
    using OnGameObjectLoadEnd = Action<const Ref<Node>&>;

    /// Where an instance is made: at the root, under a parent, or at a place in the world (`{position, rotation}`).
    struct Placement {
        Placement() {}
        Placement(const Ref<Node>& parent) : parent(parent) {}
        Placement(Vector3 position, Quaternion rotation) : pose(std::in_place, position, rotation) {}

        Ref<Node> parent;
        std::optional<std::pair<Vector3, Quaternion>> pose;
    };

    // Instances of templates. A template that is missing gives null and a warning.

    Ref<Node> AddGameInstance(std::string_view path, const Placement& placement = Placement());
    Ref<Node> AddGameInstanceAsSubObject(std::string_view path, const Ref<Node>& parent);
    Task<Ref<Node>> AddGameInstanceAsync(std::string path);
    Ref<ResourceInfo> AddGameInstanceAsSubObjectAsync(std::string_view path, const Ref<Node>& parent,
                                                      OnGameObjectLoadEnd onLoadEnd);
    Task<Ref<Node>> AddGameInstanceAsSubObjectAsync(std::string_view path, const Ref<Node>& parent);

    // The same for assets of any kind. The instance of one that is no template is a copy of it.

    Ref<Object> AddInstance(std::string_view path, const Placement& placement = Placement());
    Ref<ResourceInfo> AddInstanceAsync(std::string_view path, Placement placement, OnObjectLoadEnd onLoadEnd);
    Task<Ref<Object>> AddInstanceAsync(std::string_view path, Placement placement = Placement());

    /// Destroys any node, and takes it out of the set that made it at once.
    static void DeleteInstance(const Ref<Node>& sceneObject, bool immediate = false);
    /// Forgets the instance, or else a newer one that is already gone, and gives back its use.
    bool _DeleteInstanceNoDestory(const Ref<Object>& object);

    /// The set stays usable.
    void ClearAllInstanceAndResource() { ReleaseAll(false); }
    bool hasDestroy() const { return mHasDestroy; }

protected:
    /// Null, with a warning, when there is no such asset.
    Ref<ResourceInfo> _AddResourceEx(std::string_view path);
    /// The callback gets the record even when the load failed.
    Ref<ResourceInfo> _AddResourceAsync(std::string_view path, OnLoadResEnd onLoadEnd);
    Task<Ref<ResourceInfo>> _AddResourceAsync(std::string_view path);

    void ReleaseAll(bool unloadImmediately);
    /// Moves every record and instance to an empty set.
    void HandOverTo(BaseResourceSet& heir);
    void OnDispose(bool disposing) override;

private:
    struct InstranceInfo {
        Weak<Object> obj;
        Ref<ResourceInfo> resInfo;
    };

    Ref<ResourceInfo> _RegResource(const std::string& key, const Ref<BaseLoadInfo>& entry);
    void _DeleteResource(const ResourceInfo& record, bool immediate);
    Ref<Object> Instantiate(const Ref<ResourceInfo>& record, const Placement& placement, std::string stack);

    List<InstranceInfo> mInstanceList;
    Dict<std::string, Ref<ResourceInfo>> mResources;
    bool mHasDestroy = false;
};

} // namespace game
