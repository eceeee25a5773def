#pragma once

#include "base/Event.h"
#include "engine/scene/Routine.h"

#include <string>

namespace game {

class AssetBundleRes;

/// Loads an engine scene, from its downloaded bundle if the index lists one.
class AsyncLoadSceneHelper final : public Object {
public:
    /// A path of the index, or the name of a built-in scene.
    explicit AsyncLoadSceneHelper(std::string scenePath) : scenePath(std::move(scenePath)) {}

    Routine LoadAsync();
    /// Closes the bundles that were opened for the load. What was loaded from them stays.
    void Release();

    /// Null until the engine has begun.
    const Ref<Operation>& asyncOperation() const { return operation; }

    Event<> OnProLoad;
    Event<> OnLoadEnd;

private:
    const std::string scenePath;
    Ref<Operation> operation;
    List<Ref<AssetBundleRes>> mAssessBundles;
};

} // namespace game
