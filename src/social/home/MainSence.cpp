/*
 * Starts loading the home scene and, once it has loaded, starts the music and opens the hub's
 * windows. CraeteScene hands a description to SceneMgr and warms up the battle shaders on its
 * first call. SceneMgr gets the cache set in CollectResource and is told of the end in
 * LoadSceneEndImp, which then runs Start.
 */
#include "social/home/MainSence.h"

#include "engine/render/Shader.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "resources/memory/MemoryMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "social/talk/api/Windows.h"
#include "ui/widgets/input/DragRootUI.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

constexpr int HomeMusic = 1;
constexpr int FirstGuide = 1;

/// Once in a process, whatever the logins.
bool loadShaderFlag = false;

/// Loads the shaders of battles behind the loading screen, so that their first use does not stall. A missing one is
/// skipped.
void WarmUpShaders() {
    const Ref<ResourceMgr> resources = ResourceMgr::singleton();
    resources->LoadShader("Shader/RoleClip");
    Shader::Find("Toon/Mobile Outline");
    resources->LoadShader("Shader/LightFireOnOutline");
    resources->LoadShader("Shader/ImgGray");
    for (const char* name :
         {"Quillon/FX/Blend", "Quillon/FX/Cloud", "Quillon/FX/Dissolve", "Quillon/FX/Fresne", "Varnel/Particles/Add",
          "Varnel/Particles/Alpha Blend", "Varnel/Fx/particle_dissolve_distortion_Additive",
          "Varnel/Fx/particle_dissolve_distortion_Alpha"})
        Shader::Find(name);
}

// False without a guide manager and in any status but Doing, so a player past this point arrives
// at the hub without the talk window.
bool IsAtStartOfFirstGuide() {
    const auto guides = guide::GuideManager::singion();
    return guides && guides->GetGuideStatus(FirstGuide, 0) == guide::GuideEnum::Status::Doing;
}

void StartFirstFight() {
    // Looked up when the callback runs, not when the talk window opens; without the logic no fight
    // starts.
    if (const auto mainLine = FindPlayerLogic<main_line::IMainLineLogic>())
        mainLine->StartMainLineFight();
}

} // namespace

Ref<SceneDesc> MainSence::DefultDesc() {
    const auto desc = New<SceneDesc>();
    // The same name that MainSceneCreater::typeName returns; change the two together.
    desc->sceneType = SceneMgr::MainSceneName;
    desc->scene = "Resources/Scenes/MainScene";
    return desc;
}

Ref<SceneBase> MainSence::CraeteScene() {
    const auto data = New<SceneAsyncData>();
    data->desc = DefultDesc();
    const Ref<SceneBase> scene = SceneMgr::singleton()->CreateScene(data);
    // The flag outlives the scene: the first arrival warms the shaders, while a return from battle
    // or a new login skips this. Loading has already been requested by then.
    if (!loadShaderFlag) {
        WarmUpShaders();
        loadShaderFlag = true;
    }
    return scene;
}

void MainSence::CollectResource(const Ref<ResourceCacheSet>& catchSet) {
    SceneBase::CollectResource(catchSet);
    SceneMgr::singleton()->Cache(catchSet);
}

Task<> MainSence::LoadSceneEndImp() {
    // The base's own ending is awaited first, and the caching is closed before Start opens any
    // window.
    co_await SceneBase::LoadSceneEndImp();
    SceneMgr::singleton()->CacheEnd();
    Start();
}

void MainSence::Start() {
    BackgroundAudioManager::singleton()->PlaySound(HomeMusic);
    const Ref<UIMgr> ui = UIMgr::singleton();
    ui->Open(UIMgr::MainSceneName);
    ui->Open(DragRootUI::UIName);
    // Opened last, after the hub and the drag layer. The fight is passed along as a callback
    // rather than started here.
    if (IsAtStartOfFirstGuide())
        ui->Open(talk::TalkSceneUIName, Action<>(StartFirstFight));
    MemoryMgr::singleton()->Init();
}

} // namespace game::home
