/*
 * Takes the player from a press on the monster to the battle, and holds the ranking list and the
 * automatic climb's buttons. PrepareBattle locks the window and lets the model walk; on arrival
 * RealPrepareBattle unlocks it and fetches the floor's scout data, with which the preview window
 * opens. That window calls back into StartBattle to fight or ReturnToBabelMain to go back. The
 * team is checked before the walk and again in StartBattle, as it can change in between.
 */
#include "battle/team/api/ITeamLogic.h"
#include "modes/tower/BabelLogic.h"
#include "modes/tower/BabelPreviewLogic.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/api/Windows.h"
#include "modes/tower/autoplay/BableAIManager.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/BabelMainUI.h"
#include "modes/tower/ui/TowerRankingUI.h"
#include "records/tower/Remote.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {
namespace {

constexpr int NoLivingHeroMsg = 1002;
constexpr int EmptyTeamMsg = 1003;
constexpr int AllDeadMsg = 1004;
constexpr int NotStartedMsg = 4818;

} // namespace

void BabelMainUI::PrepareBattle() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (!logic->isHasNoDeadInTeam()) {
        ShowTip(NoLivingHeroMsg);
        return;
    }
    const Ref<TowerSceneManager> scene = TowerSceneManager::singleton();
    if (!scene) {
        RealPrepareBattle();
        return;
    }
    // The lock comes before the walk because Fight runs its callback at once when the model cannot
    // walk, and that callback unlocks. Locking afterwards would leave the window locked with
    // nothing to release it.
    scene->CanClickModel(false);
    HideModelBtn();
    HideForbiddenBtn();
    DisableAllButtons();
    scene->Fight(Bind(this, [this] { RealPrepareBattle(); }));
}

void BabelMainUI::RealPrepareBattle() {
    // Unlocking comes before the row is looked up, so that a level without a row still leaves a
    // usable window behind.
    if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton())
        scene->CanClickModel(true);
    ShowModelBtn();
    ShowForbiddenBtn();
    EnableAllButtons();
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const int levelID = logic->towerData ? logic->towerData->LevelID : 0;
    const Ref<Tower_ITEM> row = Tower_Table::Find(levelID);
    if (!row) {
        // Through the tower logic's own error log, which names it.
        GetPlayerLogic<BabelLogic>()->LogError("BabelMainUI-RealPrepareBattle:Tower_ITEM is null id is {0}", levelID);
        return;
    }
    FetchScoutAndPreview(levelID, row->tower_stage);
}

Task<> BabelMainUI::FetchScoutAndPreview(int levelID, int stage) {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const std::optional<Ref<ScoutData>> answer =
        co_await Player::Me()->SendR(IBabelServer::GetScoutData, levelID).Reply();
    // A call without an answer does nothing further; only an answer without scouting data is an error.
    if (!answer)
        co_return;
    const Ref<ScoutData>& scout = *answer;
    if (!scout) {
        MyLog::LogError("scoutData is null");
        co_return;
    }
    // The reply may come after a relogin took the player away.
    const auto teams = FindPlayerLogic<team::ITeamLogic>();
    if (!teams)
        co_return;
    // The callbacks hold a reference of their own instead of a bare this, so the window object
    // stays valid for as long as the preview keeps them.
    const Ref<BabelMainUI> self(this);
    teams->OpenBattlePreview(New<BabelPreviewLogic>(
        team::TeamMapType::BabelMain, stage, true, scout->monsterProps,
        logic->herosMgr ? logic->herosMgr->showAllProps() : team::HeroProValues{}, [self] { self->StartBattle(); },
        [self] { self->ReturnToBabelMain(); }));
}

// The checks run from the most specific message to the general one, and the first that applies
// decides. A team that may fight but has, say, one dead hero among its members passes the first
// three and goes to AskDeadHeroTip; a team without dead heroes enters at once.
void BabelMainUI::StartBattle() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (logic->isTeamEmpty()) {
        ShowTip(EmptyTeamMsg);
    } else if (logic->IsTeamDead()) {
        ShowTip(AllDeadMsg);
    } else if (!logic->CanBattle()) {
        ShowTip(NoLivingHeroMsg);
    } else if (!logic->isTeamHaveDeadHero()) {
        logic->EnterBattle();
    } else {
        AskDeadHeroTip();
    }
}

Task<> BabelMainUI::AskDeadHeroTip() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    // A call that fails does nothing further.
    const std::optional<bool> warn = co_await Player::Me()->SendR(IBabelServer::IsShowTipToday).Reply();
    if (!warn)
        co_return;
    // True opens the warning window in place of the battle, so this call does not enter it; false
    // means no warning is due today and the fight starts directly.
    if (*warn)
        UIMgr::singleton()->OpenAsync(TowerTeamStateTiShiName);
    else
        logic->EnterBattle();
}

void BabelMainUI::ReturnToBabelMain() {
    // The model has already walked to the monster for this fight, so giving up the preview puts it
    // back.
    if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton())
        scene->ResetPlayerPos();
}

void BabelMainUI::OpenRankingList() {
    const int system = Values::Get().systemOpenID;
    const auto systems = GetPlayerLogic<system_open::ISystemOpenPublicLogic>();
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    // The same condition as in CheckRankingBtn, so a grey button answers with the start's month
    // and day. Without a time manager there is no date to show, and the press ends in the log.
    if (systems->GetOpenState(system) && !(times && times->isTimeStart(system))) {
        if (times) {
            const DateTime start = times->GetWeekRoundTimeData(system).StartTime.Now;
            ShowTip(NotStartedMsg, start.month(), start.day());
        } else {
            MyLog::LogError("SystemOpenTimeMgr.singleton.GetWeekRoundTimeData {0} is null", system);
        }
        return;
    }
    if (!rankingListUI)
        return;
    rankingListUI->Open();
    ClearCurLevelMonsterCallBack();
    const Ref<TowerRankingUI> panel = rankingListUI;
    // Registers the open panel with the window's return handling, giving it one function that
    // tells whether the panel is still open and one that closes it.
    AddReturnInstance(panel->node(), [this] { return IsRankingListOpen(); }, [panel] { return panel->_CloseUI(); });
}

bool BabelMainUI::IsRankingListOpen() const {
    // Asks for activity in the whole tree, so a panel under a hidden parent counts as closed.
    return rankingListUI && rankingListUI->node()->activeInTree();
}

void BabelMainUI::StartAutoBableBtn() {
    const Ref<BableAIManager> autoClimb = BableAIManager::singleton();
    if (!autoClimb || !autoClimb->CanAIExecute())
        return;
    // The first step is queued before the climb starts, and just when the queue is empty:
    // CreateImp may have left a monster press waiting, and a second one would press it twice.
    if (autoClimb->IsAutoActionEmpty())
        autoClimb->AddAutoAction(New<FindMonsterAction>());
    autoClimb->StartAutoBable();
}

void BabelMainUI::EndAutoBableBtn() {
    if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton())
        autoClimb->EndAutoBable();
}

} // namespace game::tower
