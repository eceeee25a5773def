#pragma once

#include "engine/scene/Routine.h"
#include "resources/sets/ResourceMgr.h"

namespace game {

class AsyncLoadSceneHelper;
class ResourceCacheSet;
class SceneBase;
class SceneDesc;

/// One change of scene, from opening the loading screen to the scene's LoadFinish. What the old scene held is freed
/// before the new one is loaded. The object lives for as long as its routine does.
class AsyncLoadScene final : public Object {
public:
    /// The engine scene's share of the progress bar; the preloads have the rest.
    static constexpr float sceneProgressScale = 0.5f;

    explicit AsyncLoadScene(Ref<SceneBase> logicScene) : logicScene(std::move(logicScene)) {}

    /// The loading screen is open when this returns.
    void load(const Ref<SceneDesc>& sceneData);
    void Cancle();

private:
    Routine _Load(Ref<SceneDesc> desc);
    Routine ShowProgress();
    void Update();

    const Ref<SceneBase> logicScene;
    Weak<RoutineHandle> coroutine;
    Ref<AsyncLoadSceneHelper> loadHelper;
    float catchProgress = 0;
};

} // namespace game
