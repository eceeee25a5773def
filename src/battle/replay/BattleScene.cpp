/*
 * Carries a battle from the request for its scene to the start of the replay. RequestBattleScene
 * sends a description, BattleSceneCreater supplies the BattleScene, and the load-end step passes
 * BattleLogic's record to the field. BattleLogic must therefore hold the record before that step
 * runs.
 */
#include "battle/replay/BattleScene.h"

#include "battle/replay/BattleLogic.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "records/common/SceneData.h"
#include "resources/sets/ResourceCacheSet.h"
#include "ui/windows/UIMgr.h"

namespace game::replay {
namespace {

constexpr const char* BattleSceneTemplate = "BattleScene";

} // namespace

void BattleSceneBase::CollectResource(const Ref<ResourceCacheSet>& catchSet) {
    SceneBase::CollectResource(catchSet);
    SceneMgr::singleton()->Cache(catchSet);
    catchSet->Cache("Effect/battlebegan_ui", true);
    catchSet->Cache("Effect/battleshoulingzhan_ui", true);
}

Task<> BattleSceneBase::LoadSceneEndImp() {
    co_await SceneBase::LoadSceneEndImp();
    UIMgr::singleton()->Open(BattleUIName);
    const Ref<PlaceFightManager> field = PlaceFightManager::singleton();
    // The field comes with the scene template; without one nothing can play the record, so the
    // load-end step fails here.
    if (!field)
        throw Error("BattleScene has no field");
    field->PlaceFightData(BattleLogic::singleton()->placeFightData());
}

Ref<SceneBase> BattleSceneCreater::Create(const Ref<SceneDesc>&) {
    return New<BattleScene>();
}

bool BattleSceneShown() {
    const Ref<SceneMgr> scenes = SceneMgr::singleton();
    // A missing scene manager is treated like a missing scene: the answer is false.
    const Ref<SceneBase> scene = scenes ? scenes->curScene() : nullptr;
    return scene && scene->name() == SceneMgr::BattleSceneName;
}

void RequestBattleScene() {
    const auto request = New<SceneAsyncData>();
    request->desc = New<SceneDesc>();
    request->desc->sceneType = SceneMgr::BattleSceneName;
    request->desc->scene = BattleSceneTemplate;
    request->desc->switchScene = "";
    request->guid = Guid::NewGuid();
    SceneMgr::singleton()->CreateScene(request);
}

} // namespace game::replay
