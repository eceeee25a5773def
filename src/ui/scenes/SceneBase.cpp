#include "ui/scenes/SceneBase.h"

#include "base/Log.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "framework/commands/CommandSet.h"
#include "framework/log/MyLog.h"
#include "resources/sets/ResourceSet.h"
#include "ui/scenes/AsyncLoadScene.h"

namespace game {

namespace {

SceneMgr::SceneType TypeOfName(const std::string& name) {
    if (name == SceneMgr::LoginName)
        return SceneMgr::SceneType::Login;
    return name == SceneMgr::MainSceneName ? SceneMgr::SceneType::MainScene : SceneMgr::SceneType::BattleScene;
}

} // namespace

SceneBase::SceneBase() : mResources(New<ResourceSet>()) {}

SceneBase::~SceneBase() = default;

void SceneBase::Create(const Ref<SceneAsyncData>& sceneData) {
    request = sceneData;
    _curSceneType = TypeOfName(desc()->sceneType);
    commandSet = New<CommandSet>(MyLog::DefaultLog());
    const Ref<AsyncLoadScene> load = New<AsyncLoadScene>(this);
    loader = load;
    load->load(desc());
}

void SceneBase::LoadSceneBegin() {
    SceneMgr::singleton()->DestroyOldScene();
}

Task<> SceneBase::LoadSceneEnd(Action<> callback) {
    co_await LoadSceneEndImp();
    LoadEnd();
    // By index and by copy, since a task may add another.
    for (int i = 0; i < loadEndTask.Count(); ++i) {
        const std::function<Task<>()> start = loadEndTask[i];
        co_await start();
    }
    Invoke(callback);
}

Routine SceneBase::LoadSceneEndAsync() {
    const Task<> loadEnd = LoadSceneEnd();
    while (!loadEnd.IsCompleted())
        co_await EndOfFrame();
    RunGuarded("SceneBase.LoadSceneEnd", [&] { loadEnd.Result(); });
}

void SceneBase::SetLight(bool open) {
    for (const Ref<Node>& root : Engine::Current().roots())
        if (root->active())
            for (const Ref<Light>& light : root->GetAllBelow<Light>())
                light->SetEnabled(open);
}

void SceneBase::Update(const FrameTimer& ft) {
    commandSet->Update(ft);
    mInvoker.TryUpdate(ft);
}

void SceneBase::Destroy() {
    mHasEnd = true;
    // A scene that is passed over while it loads, as when a second selection of the player comes before the hub is
    // up, takes none of the later steps: they would open its windows over the scene that replaces it.
    if (const Ref<AsyncLoadScene> load = loader.Lock())
        load->Cancle();
    mInvoker.Clrea();
    RunGuarded("SceneBase.DestroyImp", [&] { DestroyImp(); });
    mResources->ClearAllInstanceAndResource();
    mResources->Dispose();

    // Commands and tasks that never ran may well hold the scene.
    loadEndTask.Clear();
    commandSet = New<CommandSet>();
    MarkDestroyed();
}

} // namespace game
