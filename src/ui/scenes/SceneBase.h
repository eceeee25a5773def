#pragma once

// A game scene: the logic that goes with an engine scene, and the owner of all that is loaded for it. Its life:
//
//   Create             the loading screen opens
//   CollectResource    it names what to preload
//   LoadSceneBegin     the previous scene is destroyed; then the engine scene and the preloads are loaded
//   LoadEndPrev        `onLoadEndPrev`, still behind the loading screen, which then closes
//   LoadSceneEndImp    its own work; then `onLoadEnd`, then the load-end tasks one after the other
//   LoadFinish         `onLoadFinish`, also when the step before failed
//   Destroy
//
// An override calls the base first.

#include "base/Task.h"
#include "engine/scene/Routine.h"
#include "framework/time/Invoker.h"
#include "records/common/SceneData.h"
#include "ui/scenes/SceneMgr.h"

namespace game {

class AsyncLoadScene;
class CommandSet;
class ResourceSet;

class SceneBase : public Object {
public:
    SceneBase();
    ~SceneBase() override;

    const Ref<SceneAsyncData>& data() const { return request; }
    const Ref<SceneDesc>& desc() const { return request->desc; }
    std::string name() const { return desc()->scene; }
    Guid guid() const { return request->guid; }
    SceneMgr::SceneType curSceneType() const { return _curSceneType; }
    bool hasEnd() const { return mHasEnd; }
    const Ref<ResourceSet>& resourceSet() const { return mResources; }
    /// Like `commandSet`, it advances in Update only.
    Invoker& invoker() { return mInvoker; }

    virtual void CollectResource(const Ref<ResourceCacheSet>& /*catchSet*/) {}
    /// Starts the load.
    virtual void Create(const Ref<SceneAsyncData>& sceneData);
    virtual void LoadSceneBegin();
    virtual void LoadEndPrev() { onLoadEndPrev.Raise(this); }
    virtual void LoadFinish() { onLoadFinish.Raise(this); }
    virtual void Update(const FrameTimer& ft);
    virtual void FixedUpdate() {}
    virtual void Destroy();

    void LoadEnd() { onLoadEnd.Raise(this); }
    /// A failure skips the remaining steps and the callback.
    Task<> LoadSceneEnd(Action<> callback = {});
    /// Waits for LoadSceneEnd, and logs its failure.
    Routine LoadSceneEndAsync();
    /// The task is never run if the load has ended already. The function is stored: see base/Callback.h.
    void AddLoadEndTask(std::function<Task<>()> task) { loadEndTask.Add(std::move(task)); }

    /// Switches every light on an active node.
    void SetLight(bool open);

    Ref<CommandSet> commandSet;
    Event<const Ref<SceneBase>&> onLoadEndPrev{this};
    Event<const Ref<SceneBase>&> onLoadEnd{this};
    Event<const Ref<SceneBase>&> onLoadFinish{this};

protected:
    virtual Task<> LoadSceneEndImp() { return {}; }
    virtual void DestroyImp() {}

private:
    Ref<SceneAsyncData> request;
    Weak<AsyncLoadScene> loader; // while it runs
    SceneMgr::SceneType _curSceneType = SceneMgr::SceneType::Login;
    Invoker mInvoker;
    List<std::function<Task<>()>> loadEndTask;
    const Ref<ResourceSet> mResources;
    bool mHasEnd = false;
};

} // namespace game
