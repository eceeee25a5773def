/*
 * Fills and closes the two panels around the tower's main screen. The jump panel takes its numbers
 * from the tower data held by IBabelLogic and hides the scene's models while it stands open. The
 * warning has two ways out, and both report the "not today" switch before they close; only
 * Continue goes on to the battle.
 */
#include "modes/tower/ui/BabelPanels.h"

#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/controls/Toggle.h"
#include "modes/tower/Tables.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "records/reward/RewardSet.h"
#include "records/tower/Remote.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "ui/text/ClientString.h"

namespace game::tower {
namespace {

constexpr int FloorTitleText = 2201;

} // namespace

void TowerJumpLevelUI::Describe(Class<TowerJumpLevelUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerJumpLevelUI::hightLevelTxt>();
    c.Field<&TowerJumpLevelUI::currentLevelTxt>();
    c.Field<&TowerJumpLevelUI::currentLevelTitle>();
    c.Field<&TowerJumpLevelUI::rewardsRoot>();
    c.Method<&TowerJumpLevelUI::CloseUIItem>();
}

void TowerJumpLevelUI::CloseUIItem() {
    node()->SetActive(false);
    TowerSceneManager::ShowModels(true);
}

void TowerJumpLevelUI::InitMsg(const Ref<RewardSet>& jumpLevelsRewards) {
    // Done before the checks below, so the models are hidden even when the tower data or the table
    // row is missing. CloseUIItem is what shows them again.
    TowerSceneManager::ShowModels(false);
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (!logic->towerData)
        return;
    SetText(hightLevelTxt, logic->towerData->HighLevelCount);
    const Ref<Tower_ITEM> row = Tower_Table::Find(logic->towerData->LevelID);
    if (!row) {
        MyLog::LogError("{0} Tower not have id :{1}", TableMgr::DataError(), logic->towerData->LevelID);
        return;
    }
    SetText(currentLevelTxt, row->tower);
    SetText(currentLevelTitle, ClientText(FloorTitleText, row->tower));
    if (jumpLevelsRewards && rewardsRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(jumpLevelsRewards, rewardsRoot, true);
}

void TowerTeamStateTiShiUI::Describe(Class<TowerTeamStateTiShiUI>& c) {
    c.Base<View>();
    c.Field<&TowerTeamStateTiShiUI::alert>();
    c.Method<&TowerTeamStateTiShiUI::Continue>();
    c.Method<&TowerTeamStateTiShiUI::CloseUIItem>();
}

void TowerTeamStateTiShiUI::TellNotToday() const {
    // A switch that is off, or not bound, sends nothing, so the server hears of the choice only
    // when the player made it.
    if (alert && alert->isOn())
        Player::Me()->SendR(IBabelServer::ChangeShowTipToday);
}

void TowerTeamStateTiShiUI::Continue() {
    TellNotToday();
    // The window closes before the battle is entered, so it isn't left open over it.
    Close();
    GetPlayerLogic<IBabelLogic>()->EnterBattle();
}

void TowerTeamStateTiShiUI::CloseUIItem() {
    TellNotToday();
    Close();
}

void TowerTeamStateTiShiUI::Show() {
    View::Show();
    InvokeAutoPlay(node());
}

} // namespace game::tower
