/*
 * Hooks the tower into the client: it declares the widget classes, queues the two tables, and
 * registers the logic, the windows and the condition kind for passed floors. Create also starts
 * the automatic climb, which Update then drives. The main window's preparation goes through the
 * logic that Create registered, so the team request is made before the window opens.
 */
#include "modes/tower/BabelClientPlugin.h"

#include "modes/tower/BabelLogic.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/Windows.h"
#include "modes/tower/autoplay/BableAIManager.h"
#include "modes/tower/scene/TowerMap.h"
#include "modes/tower/scene/TowerModelsImage.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/BabelMainUI.h"
#include "modes/tower/ui/BabelPanels.h"
#include "modes/tower/ui/ScoutUI.h"
#include "modes/tower/ui/TowerLevelWidgets.h"
#include "modes/tower/ui/TowerRankingUI.h"
#include "modes/tower/ui/TowerRegularUI.h"
#include "records/tower/Conditions.h"
#include "shell/helpers/autoplay/SystemUIMask.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::tower {
namespace {

// The floor data is ignored, since the answer is the best level count whatever the condition's
// details; it is 0 until the logic holds tower data.
int64_t BestLevels(const BabelFloorActionData&, BabelLogic& tower) {
    return tower.historyMaxLevel();
}

} // namespace

void BabelWindowData::Describe(Class<BabelWindowData>& c) {
    c.Base<WindowData>();
    c.Field<&BabelWindowData::isVictory>();
}

void BabelClientPlugin::DeclareClasses() {
    RegisterClasses<BabelWindowData, BabelMainUI, TowerJumpLevelUI, TowerTeamStateTiShiUI, TowerViewUI>();
    RegisterClasses<TowerLevelUI, LevelIconUI, LevelMsgUI, TowerIconUI>();
    RegisterClasses<ScoutUI, TowerEnemyTeamUI, TowerMonsterHeadUI, EnemyTeamUI, BabelCureHerosUI>();
    RegisterClasses<TowerRankingUI, TowerRankingItemUI, TowerRankingItemUIData, RankingAlertUI>();
    RegisterClasses<TowerRegularUI, TowerRankingRewardItemUI, BabelRegularChildRootUI, BabelRegularRewardItemUI>();
    RegisterClasses<TowerSceneManager, TowerModelsImage, TowerMap, TowerNode, TowerLift>();
}

Task<> BabelClientPlugin::ReadyResources() {
    // Values are set up here because BabelLogic reads them later, for the last level and for the
    // system id of the opening check.
    Values::Init();
    WillLoadPublic<Tower_Table>("Tower");
    WillLoadPublic<Tower_rank_Table>("Tower_rank");
    return {};
}

Task<> BabelClientPlugin::Create() {
    RegTemplate<BabelLogic>(BabelLogicId);
    RegUI<BableMainWindow>(UIConfig(BabelName, "UI/Babel/BabelUI"));
    RegUI(UIConfig(TowerScoutName, "UI/Babel/TowerScoutUI"));
    RegUI(UIConfig(TowerTeamEditorName, "UI/Babel/TowerTeamEditorUI"));
    RegUI(UIConfig(BabelCureHerosName, "UI/Babel/BabelCureHerosUI"));
    RegUI(UIConfig(TowerTeamStateTiShiName, "UI/Babel/TowerTeamStateTiShiUI"));
    RegUI<Window, SystemUIMaskData>(
        UIConfig(BabelAIMaskName, "UI/Babel/BabelAIMaskUI").MakeManulTop(98).MakeInvisible().IgnoreCloseBack());
    // The manager is not stored here; Update reaches it through its singleton.
    New<BableAIManager>()->Init();
    statistics::RegisterKind<BabelFloorActionData>(statistics::eConditionType::PassTowerFloor)
        .Live<BabelLogic>(BestLevels);
    return {};
}

void BabelClientPlugin::Update(const FrameTimer&) {
    // Without a manager there is nothing to drive, so the update does nothing.
    if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton())
        autoClimb->Update();
}

Task<> BableMainWindow::PrepareData() {
    // The result of CheckBabelTeam is dropped, so preparation also completes when the server
    // refuses the team. Without the logic it completes at once.
    if (const Ref<BabelLogic> logic = BabelLogic::singleton())
        co_await logic->CheckBabelTeam();
}

} // namespace game::tower
