/*
 * Keeps the current scene and the one before it. CreateScene finds the creator by the scene type's
 * name, starts the new scene and passes it to SetCurScene, which moves the former one to the old
 * slot. DestroyOldScene empties that slot, whether it is called from outside, by the next change
 * or by ClearSingleton. Updates reach the current scene only, and stop once it has ended.
 */
#include "ui/scenes/SceneMgr.h"

#include "framework/log/MyLog.h"
#include "resources/audio/AudioManager.h"
#include "resources/memory/ResourceCacheMgr.h"
#include "ui/scenes/SceneBase.h"

namespace game {

SceneMgr::SceneMgr(const Ref<Component>& loadHost) : host(loadHost) {}

void SceneMgr::ClearSingleton() {
    // Keeps the manager alive to the end of this method, since the base call may drop the
    // singleton's reference to it.
    const Ref<SceneMgr> self(this);
    Singleton::ClearSingleton();
    DestroyOldScene();
    if (_curScene)
        _curScene->Destroy();
    // Cleared after Destroy, so that code running in Destroy still finds the scene as current.
    _curScene = nullptr;
    creators.Clear();
}

bool SceneMgr::IsIn(SceneType type) {
    const Ref<SceneMgr> scenes = singleton();
    return scenes && scenes->_curScene && scenes->_curScene->curSceneType() == type;
}

void SceneMgr::RegCreator(const Ref<ICreater>& creator) {
    if (!creators.TryAdd(creator->typeName(), creator))
        Throw(ErrorKind::DuplicateKey, "scene creator has reg,name:" + creator->typeName());
}

Ref<SceneBase> SceneMgr::CreateScene(const Ref<SceneAsyncData>& sceneData) {
    const std::string typeName = sceneData->desc->sceneType;
    const Ref<ICreater> creator = creators.Get(typeName);
    if (!creator)
        Throw(ErrorKind::MissingKey, "no scene creator,name:" + typeName);

    const Ref<SceneBase> scene = creator->Create(sceneData->desc);
    scene->Create(sceneData);
    SetCurScene(scene);
    return scene;
}

void SceneMgr::SetCurScene(const Ref<SceneBase>& newScene) {
    MyLog::Log("Change Scene:{0}", newScene);
    if (_curScene.IsNull())
        ServeResourceLayer();
    // Empties the old slot before it is filled again. With A old and B current, a change to C
    // destroys A, and B then waits in the old slot.
    DestroyOldScene();
    _oldScene = std::exchange(_curScene, newScene);
}

void SceneMgr::DestroyOldScene() {
    if (const Ref<SceneBase> old = std::exchange(_oldScene, nullptr))
        old->Destroy();
}

void SceneMgr::Update(const FrameTimer& ft) {
    // The local reference keeps the scene alive if its own update changes the scene.
    if (const Ref<SceneBase> scene = _curScene; scene && !scene->hasEnd())
        scene->Update(ft);
}

void SceneMgr::FixedUpdate() {
    if (const Ref<SceneBase> scene = _curScene; scene && !scene->hasEnd())
        scene->FixedUpdate();
}

void SceneMgr::Cache(const Ref<ResourceCacheSet>& cacheSet) {
    // The flag is set before the event is raised, so a handler that calls Cache again does not
    // raise it twice.
    if (!std::exchange(hasCache, true))
        onCache.Raise(cacheSet);
}

void SceneMgr::CacheEnd() {
    if (hasCache && !std::exchange(hasCacheEnd, true))
        onCacheEnd.Raise();
}

/// Waits for the first scene, since some of these managers are made after this one.
void SceneMgr::ServeResourceLayer() {
    if (const auto cache = ResourceCacheMgr::singleton()) {
        cache->currentSceneName.Add<&SceneMgr::CurrentSceneName>(this);
        onCache.Add<&ResourceCacheMgr::Catch>(cache);
    }
    if (const auto audio = AudioManager::singleton())
        audio->isOutsideBattle.Add<&SceneMgr::IsOutsideBattle>(this);
}

std::string SceneMgr::CurrentSceneName() const {
    return _curScene ? _curScene->name() : std::string();
}

bool SceneMgr::IsOutsideBattle() const {
    return _curScene && _curScene->curSceneType() != SceneType::BattleScene;
}

} // namespace game
