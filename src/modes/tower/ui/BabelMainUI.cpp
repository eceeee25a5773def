/*
 * Sets up the tower's main window and keeps its buttons and texts in step with the scene, the
 * cures, the team and the activity's time. CreateImp locks the buttons and starts the scene;
 * OnSceneReady unlocks them when the scene reports its end, and a routine fills the time-dependent
 * parts one frame later. Which button stands over the scene follows from the tower logic's
 * completion flags, while the TowerSceneManager singleton supplies the nodes they are bound to.
 * Event handlers registered in CreateImp bring later changes in, and the timer runs until the
 * window is marked destroyed.
 */
#include "modes/tower/ui/BabelMainUI.h"

#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/ScreenSpace.h"
#include "framework/time/TimeMgr.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/api/TowerRules.h"
#include "modes/tower/api/Windows.h"
#include "modes/tower/autoplay/BableAIManager.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/BabelPanels.h"
#include "modes/tower/ui/TowerLevelWidgets.h"
#include "modes/tower/ui/TowerRankingUI.h"
#include "records/money/MoneyData.h"
#include "records/tower/Remote.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "ui/core/Countdown.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {
namespace {

using money::Currency;

constexpr int TitleText = 809;
constexpr int CureCountText = 1500;
constexpr int RoundLimitText = 2251;
constexpr int RulesMsg = 1023;
constexpr int RoundOverMsg = 1030;
constexpr const char* MainSceneName = "MainScene";

} // namespace

void BabelMainUI::Describe(Class<BabelMainUI>& c) {
    c.Base<View>();
    c.Field<&BabelMainUI::rankingAlertUI>();
    c.Field<&BabelMainUI::levelMsgUI>();
    c.Field<&BabelMainUI::cureTxt>();
    c.Field<&BabelMainUI::towerLevelView>();
    c.Field<&BabelMainUI::towerIcon>();
    c.Field<&BabelMainUI::regularUI>();
    c.Field<&BabelMainUI::jumpUI>();
    c.Field<&BabelMainUI::rankingListUI>();
    c.Field<&BabelMainUI::cureBtn>();
    c.Field<&BabelMainUI::topMoneyUIRoot>();
    c.Field<&BabelMainUI::maskBtn>();
    c.Field<&BabelMainUI::overTimeDay>();
    c.Field<&BabelMainUI::overTime>();
    c.Field<&BabelMainUI::overTimeGO>();
    c.Field<&BabelMainUI::clostTips>();
    c.Field<&BabelMainUI::modelBtnGo>();
    c.Field<&BabelMainUI::rankingBtn>();
    c.Field<&BabelMainUI::openCureUIBtn>();
    c.Field<&BabelMainUI::teamBtn>();
    c.Field<&BabelMainUI::startAutoBableBtn>();
    c.Field<&BabelMainUI::modelBtnForbidden>();
    c.Field<&BabelMainUI::textRound>();
    c.Field<&BabelMainUI::textCloseTip>();
    c.Field<&BabelMainUI::rankingBtnH>();
    c.Method<&BabelMainUI::Return>();
    c.Method<&BabelMainUI::OnClickBattleBtn>();
    c.Method<&BabelMainUI::Scout>();
    c.Method<&BabelMainUI::OpenCureUI>();
    c.Method<&BabelMainUI::OpenEditTeam>();
    c.Method<&BabelMainUI::ToBuyCure>();
    c.Method<&BabelMainUI::OpenRegular>();
    c.Method<&BabelMainUI::OpenRankingList>();
    c.Method<&BabelMainUI::StartAutoBableBtn>();
    c.Method<&BabelMainUI::EndAutoBableBtn>();
    c.Method<&BabelMainUI::OnClickForbidden>();
}

void BabelMainUI::CreateImp() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowBlackScreen({});
    // Not awaited: the window goes on building while the server is asked, and the jump panel
    // appears whenever the answer comes.
    AskFirstEnter();
    RefreshCureCount();
    if (rankingAlertUI)
        rankingAlertUI->Show();
    topMoneyTitle = money::AddTitleBar(*this, ClientText(TitleText), [this] { Return(); });
    if (topMoneyTitle)
        topMoneyTitle->RegisterRegularHelpBtn(RulesMsg, [this] { return CreateRegularRoot(); });
    if (levelMsgUI)
        levelMsgUI->InitMsg();
    const int levelID = logic->towerData ? logic->towerData->LevelID : 0;
    if (towerLevelView)
        towerLevelView->InitLevels(levelID);

    // Window data is present when the window comes back from a battle, whatever the outcome;
    // without it the window was opened plainly and the victory flag stays false. The scene plays
    // its climb for a return that was also won.
    const Ref<BabelWindowData> data = Data<BabelWindowData>();
    const bool isBattleReturn = static_cast<bool>(data);
    const bool isVictory = data && data->isVictory;
    if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton()) {
        // Everything is locked before InitLevel is called, because its end callback is what
        // unlocks it. In the other order a callback that ran at once would be followed by the
        // locking, and the window would stay locked.
        scene->CanClickModel(false);
        HideModelBtn();
        HideForbiddenBtn();
        DisableAllButtons();
        scene->InitLevel(levelID, isBattleReturn, isVictory, Bind(this, [this] { OnSceneReady(); }),
                         Bind(this, [this] { PrepareBattle(); }));
        // One waiting press at most: a second one would press the monster again under the open preview.
        if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton();
            autoClimb && autoClimb->IsAutoActionEmpty())
            autoClimb->AddAutoAction(New<FindMonsterAction>());
    }
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    // RefreshCureCount leaves early when the label or the money record is missing, so the button's
    // state is set here without depending on either.
    SetActive(cureBtn, money->GetMoneyCount(Currency::BabelCureCount) < 1);

    money->ChangeMoneyAction.Add<&BabelMainUI::OnMoneyChange>(this);
    GetPlayerLogic<team::ITeamLogic>()->OnCloseTeamEdit.Add<&BabelMainUI::UpdateHerosAction>(this);
    if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton()) {
        autoClimb->oAutoBableChangeEvent.Add<&BabelMainUI::OnAutoBableChange>(this);
        autoClimb->OpenMaskUI();
    }
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    const bool started = times && times->isTimeStart(Values::Get().systemOpenID);
    // The round limit is shown while the activity is open, its time has started and the limit
    // applies to this player; a missing time manager counts as not started.
    const bool showRound = logic->CheckBabelActivityOpen() && started && !logic->ignoreRoundLimit;
    SetActive(textRound, showRound);
    if (showRound)
        SetText(textRound, ClientText(RoundLimitText, logic->maxRoundLevel));
    StartRoutine(OnFirstFrame());
}

Task<> BabelMainUI::AskFirstEnter() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const Ref<FirstEnterBabelData> reply = co_await Player::Me()->SendR(IBabelServer::IsFirstEnterBabel);
    // The window may have closed during the wait, so this comes before any member is used. No
    // reply, an entry that is not the first, a template without the panel or missing tower data
    // all end quietly without a jump.
    if (IsDestroyed() || !reply || !reply->isFirstEnter || !jumpUI || !logic->towerData)
        co_return;
    // The rewards of the reply are handed to the panel after it is made active, and just when
    // WeekJumps accepts the highest level count against the configured jump count.
    if (WeekJumps(logic->towerData->HighLevelCount, Values::Get().jumpLevelCount)) {
        SetActive(jumpUI, true);
        jumpUI->InitMsg(reply->rewardSet);
    }
}

// Undoes the locking from CreateImp once the floors stand and any climb has been played. The
// monster and the lift exist by then, so the two scene buttons can be bound to them.
void BabelMainUI::OnSceneReady() {
    if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton())
        scene->CanClickModel(true);
    ShowModelBtn();
    ShowForbiddenBtn();
    EnableAllButtons();
}

Routine BabelMainUI::OnFirstFrame() {
    co_await NextFrame();
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const int levelID = logic->towerData ? logic->towerData->LevelID : 0;
    const Ref<Tower_ITEM> row = Tower_Table::Find(levelID);
    if (!row) {
        MyLog::LogError("BabelClient-BabelMainUI-Awake:towerItem is null;id:{0}", levelID);
        co_return;
    }
    if (towerIcon)
        towerIcon->Init(row->zone);
    // A closed tower shows the next start time in place of the countdown, takes the monster's
    // press away and starts no timer, so remainingTimeEventHandle stays null on this path.
    if (!logic->CheckBabelActivityOpen()) {
        SetActive(overTimeGO, false);
        SetActive(clostTips, true);
        SetActive(rankingBtnH, true);
        SetText(textCloseTip, GetPlayerLogic<system_open::ISystemOpenPublicLogic>()
                                  ->GetWeekRoundTimeData(Values::Get().systemOpenID)
                                  .StartTime.Now.ToString());
        ClearCurLevelMonsterCallBack();
        co_return;
    }
    // Called once directly so that the labels are filled before the timer first fires.
    Countdown();
    remainingTimeEventHandle = TimeMgr::singleton()->AddEvent(1, Bind(this, [this] { Countdown(); }));
    SetActive(overTimeGO, true);
    SetActive(clostTips, false);
    SetActive(rankingBtnH, false);
}

void BabelMainUI::Countdown() {
    const std::optional<TimeInfo> end = GetPlayerLogic<IBabelLogic>()->GetCurrentActivityEndTime();
    if (!end)
        return;
    // The first end seen is kept, and a later reading can bring it forward but not push it back.
    // With a kept end of 1000 and a next opening that ends at 605800, the smaller value stays
    // 1000, so at time 1000 the time left is 0 and the closed note appears.
    if (!countdownEnd)
        countdownEnd = end->totalSecondL;
    const int64_t left = std::min(*countdownEnd, end->totalSecondL) - TimeMgr::singleton()->totalSecondL();
    if (left <= 0) {
        SetActive(overTimeGO, false);
        SetActive(clostTips, true);
        ClearCurLevelMonsterCallBack();
        return;
    }
    // Whole days and the rest of the day go to separate labels: 90061 seconds give 1 day, and the
    // remaining 3661 seconds become the clock text.
    SetText(overTimeDay, left / 86400);
    SetText(overTime, Countdown::ClockText(static_cast<int>(left % 86400)));
}

void BabelMainUI::DestroyImp() {
    View::DestroyImp();
    // Counterpart of OpenMaskUI in CreateImp; the manager is looked up again because it may be
    // gone by now.
    if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton())
        autoClimb->CloseMaskUI();
}

void BabelMainUI::OnMarkedDestroyed() {
    View::OnMarkedDestroyed();
    // The timer is cancelled as soon as the window is marked, ahead of DestroyImp, so that
    // Countdown does not go on writing to a window on its way out. The handle is null if the tower
    // was closed or the level had no row.
    if (remainingTimeEventHandle)
        remainingTimeEventHandle->Cancle();
    remainingTimeEventHandle = nullptr;
}

void BabelMainUI::BecomeTopView() {
    View::BecomeTopView();
    if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton())
        autoClimb->ShowAutoBattleBtn(true);
}

void BabelMainUI::LoseTopView() {
    View::LoseTopView();
    if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton())
        autoClimb->ShowAutoBattleBtn(false);
}

void BabelMainUI::ReturnMain() {
    Close();
    // The main scene may still be open beneath, in which case closing this window is enough and a
    // second one must not be opened.
    if (!UIMgr::singleton()->Find(MainSceneName))
        UIMgr::singleton()->OpenAsync(MainSceneName);
}

void BabelMainUI::OnMoneyChange(const Ref<money::SC_Money_Item>& changed) {
    // The event reports changes of other currencies too, and an empty change is ignored.
    if (changed && changed->mType == Currency::BabelCureCount)
        RefreshCureCount();
}

void BabelMainUI::RefreshCureCount() {
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    const Ref<money::IMoneyDBData> record = money->GetMoneyDBData(Currency::BabelCureCount);
    // Without a record there is no limit to print beside the count, so label and button both keep
    // their last state.
    if (!cureTxt || !record)
        return;
    const int64_t count = money->GetMoneyCount(Currency::BabelCureCount);
    SetText(cureTxt, ClientText(CureCountText, count, record->I_mLimit()));
    SetActive(cureBtn, count == 0);
}

// This button and the one of ShowForbiddenBtn exclude each other. With all levels complete neither
// shows; with the round's levels complete but not all, the forbidden one shows; otherwise this one
// does. Both methods must therefore be called together after a change.
void BabelMainUI::ShowModelBtn() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const bool show = !logic->isAllLevelComplete() && !logic->isRoundLevelComplete();
    SetActive(modelBtnGo, show);
    const Ref<TowerSceneManager> scene = TowerSceneManager::singleton();
    const Ref<Node> monster = scene ? scene->GetCurLevelMonster() : nullptr;
    if (show && modelBtnGo && monster)
        if (const Ref<UIBind3D> bind = modelBtnGo->Get<UIBind3D>()) {
            // Bound anew at every show, since the current level's monster is another node after
            // the scene has been built for another level.
            bind->m_trans_3D = monster;
            bind->m_camera_3D = CanvasCameraOf(*modelBtnGo);
        }
}

void BabelMainUI::ShowForbiddenBtn() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const bool show = !logic->isAllLevelComplete() && logic->isRoundLevelComplete();
    SetActive(modelBtnForbidden, show);
    const Ref<TowerSceneManager> scene = TowerSceneManager::singleton();
    const Ref<Node> lift = scene ? scene->GetNextLift() : nullptr;
    // The forbidden button stands at the lift to the next floor, which the round limit keeps the
    // player from taking; a press on it gives the tip of OnClickForbidden.
    if (show && modelBtnForbidden && lift)
        if (const Ref<UIBind3D> bind = modelBtnForbidden->Get<UIBind3D>()) {
            bind->m_trans_3D = lift;
            bind->m_camera_3D = CanvasCameraOf(*modelBtnForbidden);
        }
}

void BabelMainUI::DisableAllButtons() {
    if (topMoneyTitle)
        topMoneyTitle->DisableAllButtons(false);
    // The automatic climb's button is left out of the lock; CheckAutoBableBtn decides whether it
    // is visible at all.
    for (const Ref<Button>& button : {rankingBtn, openCureUIBtn, teamBtn, cureBtn})
        SetInteractable(button, false);
    CheckAutoBableBtn();
}

void BabelMainUI::EnableAllButtons() {
    if (topMoneyTitle)
        topMoneyTitle->EnableAllButtons();
    // The ranking button is locked with the others but missing from this list, because
    // CheckRankingBtn unlocks it and also settles its grey look.
    for (const Ref<Button>& button : {openCureUIBtn, teamBtn, cureBtn})
        SetInteractable(button, true);
    CheckRankingBtn();
    CheckAutoBableBtn();
}

void BabelMainUI::CheckRankingBtn() {
    const int system = Values::Get().systemOpenID;
    const auto systems = GetPlayerLogic<system_open::ISystemOpenPublicLogic>();
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    // Waiting means that the system is open to the player but its time has not started; a missing
    // time manager counts as waiting too. The button turns grey yet stays pressable, so that
    // OpenRankingList can answer the press with the start date.
    const bool waiting = systems->GetOpenState(system) && !(times && times->isTimeStart(system));
    SetInteractable(rankingBtn, true);
    if (rankingBtn)
        if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
            effects->ShowGray(rankingBtn->node(), waiting);
}

void BabelMainUI::CheckAutoBableBtn() {
    const Ref<BableAIManager> autoClimb = BableAIManager::singleton();
    // Without a manager the start button stays visible, and StartAutoBableBtn then does nothing
    // when pressed.
    SetActive(startAutoBableBtn, !autoClimb || !autoClimb->OpenAuto());
}

void BabelMainUI::OnAutoBableChange(bool started) {
    SetActive(startAutoBableBtn, !started);
}

void BabelMainUI::ClearCurLevelMonsterCallBack() {
    if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton())
        scene->ClearCurLevelMonsterCallBack();
}

void BabelMainUI::Scout() {
    UIMgr::singleton()->OpenAsync(TowerScoutName);
}

void BabelMainUI::OpenCureUI() {
    UIMgr::singleton()->OpenAsync(BabelCureHerosName);
    // A tap meant for the cure window must not reach the monster behind it.
    // BabelCureHerosUI::CloseView sets the callback again.
    ClearCurLevelMonsterCallBack();
}

void BabelMainUI::OpenEditTeam() {
    GetPlayerLogic<IBabelLogic>()->EditMainLineTeam();
}

void BabelMainUI::ToBuyCure() {
    GetPlayerLogic<money::IMoneyLogic>()->BuyMoney(Currency::BabelCureCount);
}

void BabelMainUI::OpenRegular() {
    SetActive(regularUI, true);
}

void BabelMainUI::OnClickForbidden() {
    ShowTip(RoundOverMsg);
}

// Runs when the team editor closes: the first hero may be another one, and the team's living
// members may have changed, so both pose and model are brought up to date.
void BabelMainUI::UpdateHerosAction() {
    if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton()) {
        scene->RefreshPlayerStatus();
        scene->ChangeModel();
    }
}

} // namespace game::tower
