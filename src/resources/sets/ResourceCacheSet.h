#pragma once

#include "base/Set.h"
#include "engine/scene/Routine.h"
#include "resources/sets/ResourceSet.h"

namespace game {

using LoadResourceFun = Action<const Ref<Asset>&>;

/// What one scene load preloads. The scene names its paths, and StartCatchAsync loads them into the scene's own set.
class ResourceCacheSet final : public Object {
public:
    explicit ResourceCacheSet(Ref<ResourceSet> resourceSet) : resourceSet(std::move(resourceSet)) {}

    /// An asset that is loaded already is claimed at once, so that it survives the change of scene. Every path is
    /// waited for, whatever `wait` says.
    void Cache(const std::string& path, bool wait = true);
    /// The first callback given for a path counts.
    void Cache(const std::string& path, LoadResourceFun onLoad);
    /// By its id in the sound table.
    void CatchAudio(int id);

    /// Reports from 0 to 1 once a frame, and ends when every load has, well or not.
    Routine StartCatchAsync(Action<float> progress);
    void ClearCatch();

private:
    void StartLoads();

    const Ref<ResourceSet> resourceSet;
    Dict<std::string, LoadResourceFun> mDelegateCatchs;
    Set<std::string> mCatchs;
    Dict<std::string, Ref<ResourceSet::ResourceInfo>> mLoadedRes;
};

} // namespace game
