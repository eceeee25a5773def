/*
 * Changes scenes in one routine: it opens the loading screen, lets the old scene go, unloads what
 * is unused, loads the engine scene, fetches the preloads and then hands over to the logic scene.
 * A second routine runs beside it and only reads loadHelper and catchProgress to move the bar.
 */
#include "ui/scenes/AsyncLoadScene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/memory/ResourceCacheMgr.h"
#include "resources/sets/ResourceCacheSet.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/scenes/AsyncLoadSceneHelper.h"
#include "ui/scenes/SceneBase.h"
#include "ui/windows/UIMgr.h"

namespace game {

namespace {

constexpr float ProgressInterval = 0.033f;

// A std::exception from a step is logged and the load goes on, so that one failing step does not
// leave the player at the loading screen.
void Guard(const Action<>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        MyLog::LogError(std::string("AsyncLoadScene-Load exception:") + error.what());
    }
}

LoadingEnum LoadingKindOf(const SceneDesc& desc) {
    // Simple needs both a transition scene and a target other than the battle scene; everything
    // else gets Game.
    const bool simple = !desc.switchScene.IsNull() && desc.scene != SceneMgr::BattleSceneName;
    return simple ? LoadingEnum::Simple : LoadingEnum::Game;
}

void ReleaseLeftovers(ResourceMgr::IResourceSet& globalLoads) {
    if (UGuiEffectManager::isValied())
        UGuiEffectManager::Instance()->ClearSingleton();
    globalLoads.ClearInstanceAndResource();
    MyLog::Log("AsyncLoadScene-Load:resourceSet ClearInstanceAndResource End");
    Tween::KillAll();
}

} // namespace

void AsyncLoadScene::load(const Ref<SceneDesc>& sceneData) {
    const Ref<Component> host = SceneMgr::singleton()->loadHost();
    // The handle has to be stored before ShowProgress starts, because its loop ends as soon as
    // coroutine is null.
    coroutine = host->StartRoutine(_Load(sceneData));
    host->StartRoutine(ShowProgress());
}

void AsyncLoadScene::Cancle() {
    Component::StopRoutine(std::exchange(coroutine, nullptr));
}

Routine AsyncLoadScene::_Load(Ref<SceneDesc> desc) {
    GameTime::SetScale(1);
    const Ref<ResourceMgr::IResourceSet> globalLoads = ResourceMgr::singleton()->FatchAllResource();
    UILoadingMgr::singleton()->Open(LoadingKindOf(*desc));
    co_await EndOfFrame();
    co_await EndOfFrame();

    if (const std::string transition = desc->switchScene; !transition.empty())
        co_await Engine::Current().LoadScene(transition);

    // The new scene claims what it shares with the old one before that lets go of it.
    const auto preloads = New<ResourceCacheSet>(logicScene->resourceSet());
    Guard([&] {
        logicScene->CollectResource(preloads);
        logicScene->LoadSceneBegin();
    });
    co_await EndOfFrame();

    Guard([&] { ReleaseLeftovers(*globalLoads); });
    if (const auto cache = ResourceCacheMgr::singleton())
        cache->CacheScene(desc->scene, preloads);
    _ResourceMgr::singleton()->UnLoadAllDelayResource();
    co_await EndOfFrame();
    // Comes after the old scene, the leftovers and the delayed resources have been let go;
    // earlier, what they still held would count as used.
    co_await Assets::Get().UnloadUnused();

    loadHelper = New<AsyncLoadSceneHelper>(desc->scene);
    co_await loadHelper->LoadAsync();
    co_await EndOfFrame();

    co_await preloads->StartCatchAsync(Bind(this, [this](float progress) { catchProgress = progress; }));
    co_await Seconds(UILoadingMgr::singleton()->LoadingWait());

    logicScene->LoadEndPrev();
    // The loading screen covers the windows until UIMgr has no refresh left to do.
    while (UIMgr::singleton()->NeedRefresh())
        co_await EndOfFrame();
    UILoadingMgr::singleton()->CloseLoading();

    co_await logicScene->LoadSceneEndAsync();
    // Ends ShowProgress, and a Cancle made from within LoadFinish then no longer stops the routine
    // that is calling it.
    coroutine = nullptr;
    logicScene->LoadFinish();
}

/// Ends with the load, however that ends, and with the scene: the bar then belongs to the next one.
Routine AsyncLoadScene::ShowProgress() {
    while (coroutine && coroutine->running() && !logicScene->hasEnd()) {
        Update();
        co_await RealSeconds(ProgressInterval);
    }
}

void AsyncLoadScene::Update() {
    if (!loadHelper || !loadHelper->asyncOperation())
        return;
    // With the engine scene fully loaded and the preloads at half, 100 * 0.5 * 1 + 100 * 0.5 * 0.5
    // gives 75.
    const float percent = 100 * sceneProgressScale * loadHelper->asyncOperation()->progress() +
                          100 * (1 - sceneProgressScale) * catchProgress;
    UILoadingMgr::singleton()->SetProgress(CeilToInt(percent));
}

} // namespace game
