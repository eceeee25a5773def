/*
 * Hooks the battle replay into its host's life cycle: set-up registers the classes, windows, logic
 * template and scene creator, and teardown empties what is held in static slots. In between,
 * Update steps the scene manager before the field. Both singletons are looked up again on each
 * call, so a frame without a scene manager or a field simply skips that step.
 */
#include "battle/replay/BattlePlugin.h"

#include "battle/hud/api/HudWindows.h"
#include "battle/replay/BattleLogic.h"
#include "battle/replay/BattleScene.h"
#include "battle/replay/SceneParts.h"
#include "battle/replay/Values.h"
#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/idle/DxcHookFightManager.h"
#include "battle/replay/idle/IdleShowFight.h"
#include "battle/replay/idle/OnHookFightManager.h"
#include "battle/replay/idle/SKLXFightManager.h"
#include "battle/replay/idle/SeatShowFight.h"
#include "battle/replay/realtime/FightManager.h"
#include "battle/replay/realtime/FightUI.h"
#include "battle/results/api/ResultWindows.h"
#include "battle/rules/BattlePublic.h"
#include "battle/stage/StageClasses.h"
#include "battle/stage/camera/GlobalDataManager.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "engine/scene/GameTime.h"
#include "framework/plugin/IPlugin.h"
#include "ui/scenes/SceneMgr.h"

namespace game::replay {

void BattlePlugin::RequestPlugin(PluginRequests& requests) {
    requests.Add<battle::BattlePublic>();
}

void BattlePlugin::DeclareClasses() {
    RegisterClasses<PlaceFightManager, IdleShowFight, OnHookFightManager, DxcHookFightManager, SKLXFightManager,
                    SeatShowFight, BattleSceneRoot, BlackSceneObj, BattleMainView, FightManager, PXERole, MainTest,
                    TestBezier, JoystickUI, ScrollCircle, FightUI>();
    stage::RegisterStageClasses();
    results::DeclareResultClasses();
    hud::DeclareHudClasses();
}

Task<> BattlePlugin::Create() {
    battle::FightConst::InitData();
    Values::Init();
    RegTemplate<BattleLogic>(BattleLogicId);
    hud::RegisterHudWindows();
    results::RegisterResultWindows();
    New<stage::GlobalDataManager>();
    // The creator's type name is SceneMgr::BattleSceneName, the value RequestBattleScene writes as
    // sceneType, so both must keep using the same constant.
    SceneMgr::singleton()->RegCreator(New<BattleSceneCreater>());
    return {};
}

void BattlePlugin::Update(const FrameTimer& ft) {
    // One step per Update, however long the frame was; neither the delta nor the scale is passed
    // on.
    FixUpdate();
    // Null while no battle field exists. A deltaTime of 0.02 at a scale of 2 passes 0.04 to the
    // field.
    if (const Ref<PlaceFightManager> field = PlaceFightManager::singleton())
        field->_Update(ft.deltaTime * GameTime::scale());
}

void BattlePlugin::FixUpdate() {
    if (const Ref<SceneMgr> scenes = SceneMgr::singleton())
        scenes->FixedUpdate();
}

Task<> BattlePlugin::Destroy() {
    if (const Ref<SceneMgr> scenes = SceneMgr::singleton())
        scenes->ClearSingleton();
    // The slots are static, so a callback left in them would outlast the plugin together with
    // whatever it captured.
    ClientBridgeDelegate::Clear();
    SKLXClientBridgeDelegate::Clear();
    // The fighters' shared shaders would otherwise outlive the engine.
    stage::Role::ClearShared();
    stage::RoleShaders::ClearShared();
    return {};
}

} // namespace game::replay
