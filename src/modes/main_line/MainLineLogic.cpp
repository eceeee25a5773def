/*
 * Keeps the player's main-line level on the client and runs the challenge that moves it on. Server
 * pushes set the current level, its onhook row and the moment the next fight opens, then raise
 * events for listeners. A challenge passes from StartFight's checks through OpenPreview and
 * PreviewFight to EnterFight, which asks the server for the result and has PlayFight show it.
 * Afterwards FightOver presents the outcome, and ChangeScene brings back the window and may start
 * the victory talk. currentFightData, fightDrops and pro_HookStage carry the result across the
 * battle scene to those last two steps.
 */
#include "modes/main_line/MainLineLogic.h"

#include "battle/replay/api/BattleRoundTrip.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/backpack/api/BackpackRewards.h"
#include "economy/money/api/MoneyRewards.h"
#include "economy/money/api/MoneyTemplates.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/time/TimeMgr.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/common/PointType.h"
#include "records/main_line/Remote.h"
#include "records/money/MoneyData.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

namespace game::main_line {
namespace {

constexpr int NotYetMsg = 100;
constexpr int CollectedMsg = 103;
constexpr int LevelAndValueMsg = 104;
constexpr int LevelMsg = 105;
constexpr int BattleValueMsg = 106;
constexpr int LastStageMsg = 108;

constexpr int FastBattleSystem = 30;
constexpr double FightCoolDown = 10;
constexpr const char* MainLineName = "MainLine";

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

Ref<stage_ITEM> StageRow(int stageID) {
    return TableMgr::singleton()->_Stage->GetItemByID(stageID);
}

} // namespace

void MainLineLogic::BindPushes(PushTable& pushes) {
    pushes.On<&MainLineLogic::InitData>(IMainLineClient::InitData);
    pushes.On<&MainLineLogic::NowMainData>(IMainLineClient::NowMainData);
    pushes.On<&MainLineLogic::ResetLeveldata>(IMainLineClient::ResetLeveldata);
    pushes.On<&MainLineLogic::UpdateFinalFetchExpSecond>(IMainLineClient::UpdateFinalFetchExpSecond);
}

void MainLineLogic::Load() {
    RedPointManager::RegisterRedData(PointType::MainLineFastBattleFree, this, [this] {
        if (!GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(FastBattleSystem))
            return 0;
        // The point shows while no fast battle has been bought. The type test keeps it off while
        // _buyMoneyData holds a record for another currency, since a count of 0 would otherwise
        // pass.
        return _buyMoneyData.m_buyMoneyCount == 0 && _buyMoneyData.m_type == money::Currency::MainLineFastBattleNumber
                   ? 1
                   : 0;
    });
}

// Hooks this logic to the money, team and battle logics. A missing team or reward logic is logged
// and the start goes on; a missing battle or dispatch logic ends it before _isAlreadyStart is set.
void MainLineLogic::OnStart() {
    _leftSecondUpdateTime = Now();
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    money->ChangeMoneyAction.Add(this, [this](const Ref<money::SC_Money_Item>& item) { OnMoneyChange(item->mType); });
    // OnMoneyChange fires on later changes, so the first record is read here.
    _buyMoneyData = money->GetBuyMoneyData(money::Currency::MainLineFastBattleNumber);
    if (const auto teams = FindPlayerLogic<team::ITeamLogic>())
        teams->OnTeamHerosUpdate.Add<&MainLineLogic::UpdateTeam>(this);
    else
        LogError("MainLineLogic-Start-teamLogic is null");
    if (!FindPlayerLogic<reward::IRewardLogic>())
        LogError("MainLineLogic-Start-rewardLogic is null");
    const auto battle = FindPlayerLogic<replay::IBattleClientLogic>();
    if (!battle) {
        LogError("MainLinePlugin(Client)-Start-battleClientLogic is null");
        return;
    }
    // Whether a main-line stage is over is the wrapper's answer to the battle; the stage's id is this one's.
    battle->GetMainLineStageIDEvent.Add(this, [this](int id) { return GetMainLineStageIDEvent(id); });
    _appointMissionClientLogic = FindPlayerLogic<dispatch::IAppointMissionClientLogic>();
    if (!_appointMissionClientLogic.Lock()) {
        LogError("MainLinePlugin(Client)-Start-appointMissionClientLogic is null");
        return;
    }
    _isAlreadyStart = true;
    MainlineSceneExitSecond = Now();
    RewardLeftIcon = 0;
}

// The logic is held weakly, so this gives null once it is gone and callers have to check.
Ref<dispatch::IAppointMissionClientLogic> MainLineLogic::appointMissionClientLogic() const {
    return _appointMissionClientLogic.Lock();
}

// Refreshes the copy that the red point registered in Load reads; changes of other currencies do
// not concern it.
void MainLineLogic::OnMoneyChange(money::Currency changed) {
    if (changed != money::Currency::MainLineFastBattleNumber)
        return;
    _buyMoneyData = GetPlayerLogic<money::IMoneyLogic>()->GetBuyMoneyData(money::Currency::MainLineFastBattleNumber);
}

void MainLineLogic::InitData(const Ref<InitPushData>& data) {
    if (!data) {
        LogError("MainLine-InitData:data is null");
        return;
    }
    oldOnhookID = data->oldOnhookID;
    IsFastBubbleOver = data->IsFastBattleBubbleOver;
    // A push without rewards gets an empty set, because StartGetGoldAndExp refuses to work on a
    // null one.
    _awardSet = data->rewards ? data->rewards : New<RewardSet>();
    currentLevelID = data->levelID;
    _leftSecond = data->leftSecond;
    _onhook = OnhookTable::Find(currentLevelID);
    if (!_onhook)
        LogError("onhook_ITEM is null,id:{0}", currentLevelID);
    // Raised even when the row was not found, so a listener cannot count on a valid row.
    // NowMainData differs: it returns before its event in that case.
    OnEnterNewOnHook.Raise(currentLevelID);
    _isCurrentLevelVictory = data->isCurrentLevelVictory;
}

// Serves both as a push handler and as the shared step by which ResetLeveldata and EnterFight
// change level. An unknown level still replaces the id and the time and leaves _onhook null, but
// raises no event.
void MainLineLogic::NowMainData(int levelID, int leftSecond) {
    currentLevelID = levelID;
    _leftSecond = leftSecond;
    _onhook = OnhookTable::Find(levelID);
    if (!_onhook) {
        LogError("onhook_ITEM is null,id:{0}", levelID);
        return;
    }
    OnEnterNewOnHook.Raise(levelID);
}

void MainLineLogic::ResetLeveldata(const Ref<MainLineLevelData>& data) {
    // A push that is not allowed changes nothing and raises nothing.
    if (!data || !data->isAllowed)
        return;
    _isCurrentLevelVictory = false;
    // The level changes before the events below, so handlers that ask for the current level get
    // the new one.
    NowMainData(data->NewLevelID, data->leftsecond);
    OnhookNextLevel.Raise();
    ExchangeFightTxt.Raise(0);
    const Ref<OnhookTable> table = OnhookTable::singleton();
    if (!table)
        return;
    // Every earlier stage is passed now, nearest first; a chain that leads back here ends the walk.
    int stage = data->NewLevelID;
    // ProStagesDic maps a stage to the one before it. For a new level 4 with the chain 4 to 3 to 2
    // to 1, the event is raised for 3, 2 and 1; a stage without an entry ends the walk.
    while (const int* before = table->ProStagesDic.Find(stage)) {
        stage = *before;
        if (stage == data->NewLevelID)
            break;
        OnOverOnhookLevel.Raise(stage);
    }
}

void MainLineLogic::UpdateFinalFetchExpSecond(int second) {
    FinalFetchExpSecond = second;
    OnUpdateFinalFetchExpSecond.Raise();
}

// currentLevelID is the id of an onhook row, while battles use the stageid stored in that row.
// Without a row the result is -1, which callers have to expect.
int MainLineLogic::currentStageID() const {
    if (!_onhook) {
        LogError("onhook is null");
        return -1;
    }
    return _onhook->stageid;
}

// Looks up the stage before the current one; the first level, having no entry, gives -1, as does a
// missing table.
int MainLineLogic::Last_OnHookStageID() const {
    const Ref<OnhookTable> table = OnhookTable::singleton();
    return table ? table->ProStagesDic.Get(currentLevelID, -1) : -1;
}

// True means the wait is still running, and StartFight then refuses. _leftSecond is a moment on
// the TimeMgr clock, not a duration: with _leftSecond 160 this is true at 159 and false at 160.
bool MainLineLogic::GetIsFight() const {
    return Now() < _leftSecond;
}

bool MainLineLogic::isMainLineStageOver(int MainLineOnhookID) const {
    const Ref<OnhookTable> table = OnhookTable::singleton();
    return table && table->IsMainLineStageOver(currentLevelID, MainLineOnhookID);
}

// Returns the next id as the row has it, without checking that such a row exists. StartFight takes
// a next id without a row as the sign of the last stage.
int MainLineLogic::GetNextUnLockOnhookStage() const {
    const Ref<onhook_ITEM> row = OnhookTable::Find(currentLevelID);
    if (!row) {
        LogError("Onhook Item is null,id:{0}", currentLevelID);
        return -1;
    }
    return row->nextOnHook;
}

// Same lookup for a given level, but an unknown id gives -1 without a log entry.
int MainLineLogic::GetNextUnLockOnhookStage(int onhookID) const {
    const Ref<onhook_ITEM> row = OnhookTable::Find(onhookID);
    return row ? row->nextOnHook : -1;
}

Ref<OnhhokLevelData> MainLineLogic::GetOnhookLevelData(int onhookID) const {
    // An argument of -1 stands for the current level.
    const Ref<onhook_ITEM> row = OnhookTable::Find(onhookID == -1 ? currentLevelID : onhookID);
    if (!row) {
        LogError("this onhook item is null,id:{0}", onhookID);
        return nullptr;
    }
    auto data = New<OnhhokLevelData>();
    data->onHookID = onhookID;
    data->section = row->section_id;
    data->level = row->level_id;
    return data;
}

// Answers the battle logic's event hooked up in OnStart, turning an onhook id into a stage id; an
// unknown one gives -1.
int MainLineLogic::GetMainLineStageIDEvent(int onhookID) const {
    const Ref<onhook_ITEM> row = OnhookTable::Find(onhookID);
    if (!row) {
        LogError("onhookItem,id:{0} is not in table", onhookID);
        return -1;
    }
    return row->stageid;
}

void MainLineLogic::EditMainLineTeam() {
    GetPlayerLogic<team::ITeamLogic>()->OpenTeamEdit(team::TeamMapType::MainLine);
}

// Returns exactly nine ids in the order the team lists its heroes. A null hero becomes 0 and keeps
// its slot, short teams are padded with 0 and heroes past the ninth are left out: five heroes give
// five ids and four zeros. Without a team the result is nullopt, not an empty list.
std::optional<List<int>> MainLineLogic::GetRandomHerosInCurrentTeam() const {
    constexpr int Slots = 9;
    const Ref<team::ITeam> current = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::MainLine);
    if (!current) {
        LogError("GetRandomHerosInCurrentTeam-不存在该队伍，id:{0}", static_cast<int>(team::TeamMapType::MainLine));
        return std::nullopt;
    }
    List<int> ids;
    for (const Ref<hero::IHeroPublic>& hero : current->GetPublicHeros())
        if (ids.Count() < Slots)
            ids.Add(hero ? hero->resID() : 0);
    while (ids.Count() < Slots)
        ids.Add(0);
    return ids;
}

void MainLineLogic::UpdateTeam(team::TeamMapType teamID) {
    if (teamID != team::TeamMapType::MainLine)
        return;
    if (!GetPlayerLogic<team::ITeamLogic>()->GetTeam(teamID)) {
        LogError("MainLinePlugin-currentteam is null:teamID:{0}", static_cast<int>(teamID));
        return;
    }
    if (!GetRandomHerosInCurrentTeam())
        LogError("MainLinePlugin-UpdateTeam-target is null:teamID:{0}", static_cast<int>(teamID));
}

// Sends the nine ids out on one of two events, chosen by isForce. Without a team the lookup gives
// nullopt and neither event is raised.
void MainLineLogic::UpdateOnHookTeam(bool isForce) {
    if (!GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::MainLine))
        LogError("MainLinePlugin-GetCurrentTeamRandomHeros-currentteam is null:teamID:{0}",
                 static_cast<int>(team::TeamMapType::MainLine));
    const std::optional<List<int>> ids = GetRandomHerosInCurrentTeam();
    if (!ids || ids->IsEmpty()) {
        Log("MainLinePlugin(Client)-GetCurrentTeamRandomHeros-返回的list异常");
        return;
    }
    if (isForce)
        ForceUpdateOnhook.Raise(*ids);
    else
        UpdateOnhookTeam.Raise(*ids);
}

// Asks the server to pay out, and changes the local reward set only once it agrees. A failed call
// or a refusal leaves the set as it was and shows no tip.
void MainLineLogic::StartGetGoldAndExp() {
    SendR(IMainLineServer::FetchReward, true).SetCallback([this](bool ok, const Ref<FetchRewardsBackData>& back) {
        if (!ok || !back || !back->status)
            return;
        if (!_awardSet) {
            LogError("MainLinePlugin-ReturnRewardStatus-awardSet is null");
            return;
        }
        // Only gold and experience are taken out of the waiting set; other rewards in it stay.
        money::MoneyRewardSetExt::ClearMoney(*_awardSet, money::Currency::Gold);
        backpack::BackpackRewardSetExt::ClearExp(*_awardSet);
        if (back->goldCount != 0 || back->expCount != 0)
            ShowTip(CollectedMsg, back->goldCount, back->expCount);
    });
}

// Runs the checks in order and stops at the first that fails, so the player gets a single tip.
// Nothing is sent to the server here; that waits for the press in the preview.
void MainLineLogic::StartFight() {
    if (_onhook && !OnhookTable::Find(_onhook->nextOnHook)) {
        ShowTip(LastStageMsg);
        return;
    }
    if (GetIsFight()) {
        ShowTip(NotYetMsg);
        return;
    }
    const Ref<onhook_ITEM> row = OnhookTable::Find(currentLevelID);
    if (!row) {
        LogError("onhookItem is null,id:{0}", currentLevelID);
        return;
    }
    if (!GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::MainLine)) {
        LogError("team is null,{0}", static_cast<int>(team::TeamMapType::MainLine));
        return;
    }
    const int level = baseInfo()->level;
    const int64_t battleValue = baseInfo()->battleValue;
    const bool lowLevel = level < row->challengeBoosNeedLevel;
    const bool lowValue = battleValue < row->challengeBoosNeedbattlevalue;
    // The joint case has to come first, or a player short of both would be told of the level
    // alone. With needs of level 20 and value 5000, level 18 and value 6000 gets the level tip,
    // and level 18 with 4000 gets the joint one.
    if (lowLevel && lowValue) {
        ShowTip(LevelAndValueMsg, row->challengeBoosNeedLevel, row->challengeBoosNeedbattlevalue);
        return;
    }
    if (lowLevel) {
        ShowTip(LevelMsg, row->challengeBoosNeedLevel);
        return;
    }
    if (lowValue) {
        ShowTip(BattleValueMsg, row->challengeBoosNeedbattlevalue);
        return;
    }
    const Ref<stage_ITEM> stage = StageRow(currentStageID());
    if (!stage) {
        LogError("StageItem is null,stageID:{0},onHookID:{1}", currentStageID(), currentLevelID);
        return;
    }
    const auto openPreview = [this] { OpenPreview(); };
    CloseMainLineNextFrame();
    // The preview follows the talk as its callback. A stage with no start talk, or a talk that
    // ShowTalk declines, opens it at once, so the challenge cannot stall here.
    if (stage->startTalkID < 1 || !GetPlayerLogic<talk::ITalkLogic>()->ShowTalk(stage->startTalkID, openPreview))
        openPreview();
}

// Makes a new preview logic each time, which also restores the fight button's action that
// PreviewFight clears. A failed stage lookup has already been ruled out by StartFight.
void MainLineLogic::OpenPreview() {
    logic = New<MainLineBattlePreviewLogic>(team::TeamMapType::MainLine, currentStageID(), false, team::HeroProValues{},
                                            true);
    logic->starFightAction = [this] { PreviewFight(); };
    // Leaving the preview without a fight has to bring back the main-line window, since StartFight
    // closed it.
    logic->ReturnAction = [] {
        if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
            effects->ShowBlackScreen({});
        UIMgr::singleton()->OpenAsync(MainLineName);
    };
    if (_onhook)
        logic->showBattleValue = _onhook->battleshow;
    GetPlayerLogic<team::ITeamLogic>()->OpenBattlePreview(logic);
}

void MainLineLogic::PreviewFight() {
    const Ref<onhook_ITEM> row = OnhookTable::Find(currentLevelID);
    if (!row) {
        LogError("onhookItem is null,id:{0}", currentLevelID);
        return;
    }
    // The battle value is tested again because it may have changed while the preview was open. A
    // refusal returns before the action is cleared, so the button can be pressed again.
    if (baseInfo()->battleValue < row->challengeBoosNeedbattlevalue) {
        ShowTip(BattleValueMsg, row->challengeBoosNeedbattlevalue);
        return;
    }
    // One press per window: a press during the cool-down sends nothing, and the button stays dead until it opens again.
    logic->starFightAction = nullptr;
    // The task is not awaited: this returns when EnterFight first suspends, and the rest runs once
    // the server has answered.
    EnterFight();
}

void MainLineLogic::CloseMainLineNextFrame() {
    // The close waits for the next frame, so StartFight first gets through its call to the talk or
    // the preview.
    TimeMgr::singleton()->NextFrame([] { UIMgr::singleton()->Close(MainLineName); });
}

Task<> MainLineLogic::EnterFight() {
    if (FightCD)
        co_return;
    // Set before the request goes out, so a second call while the answer is pending sends nothing.
    FightCD = true;
    // The cool-down counts from the press and ends by timer whatever the server answers, so a lost
    // reply cannot lock fights for good. The captured Ref keeps this logic alive until the timer
    // has run.
    TimeMgr::singleton()->AddOnceEvent(FightCoolDown, [self = Ref<MainLineLogic>(this)] { self->FightCD = false; });
    const Ref<MainLineFightData> ret = co_await SendAsync(IMainLineServer::StartFight);
    if (!ret)
        co_return;
    const auto battle = GetPlayerLogic<replay::IBattleClientLogic>();
    switch (ret->status) {
    case MainLineFightStatus::NotAllow:
        ShowTip(NotYetMsg);
        break;
    // A lost fight is still played, but the level stays and no level event is raised.
    case MainLineFightStatus::Fail:
        if (!PlayFight(battle, ret->fightData))
            break;
        currentFightData = ret->fightData;
        fightDrops = ret->dropData;
        break;
    case MainLineFightStatus::Victory: {
        // Has to be read before NowMainData moves currentLevelID, because HandleTalk needs the row
        // of the stage that was beaten.
        pro_HookStage = OnhookTable::Find(currentLevelID);
        _isCurrentLevelVictory = true;
        fightDrops = ret->dropData;
        currentFightData = ret->fightData;
        // With no fight data the level does not advance here and _isCurrentLevelVictory stays
        // true.
        if (!PlayFight(battle, ret->fightData))
            break;
        _isCurrentLevelVictory = false;
        // Taken before NowMainData replaces _onhook. After beating 12 with 13 next, currentLevelID
        // is 13 while OnOverOnhookLevel still reports 12.
        const int passed = _onhook ? _onhook->ID : currentLevelID;
        if (const Ref<MainLineLevelData>& next = ret->mainLineLevelData)
            NowMainData(next->NewLevelID, next->leftsecond);
        OnhookNextLevel.Raise();
        ExchangeFightTxt.Raise(0);
        OnOverOnhookLevel.Raise(passed);
        break;
    }
    }
}

// Tests the data before touching anything, so on false the window is still open and no handlers
// were added.
bool MainLineLogic::PlayFight(const Ref<replay::IBattleClientLogic>& battle, const Ref<battle::PlaceFightData>& fight) {
    if (!fight) {
        LogError("MainLineClient:StartFight-ret.finghtData is null;onhookID:{0}", currentLevelID);
        return false;
    }
    // The handlers have to be in place before the battle scene is entered, as they are what shows
    // the result and leads back.
    AddBattleOverHandlers();
    UIMgr::singleton()->Close(MainLineName);
    battle->InBattleScene(fight);
    return true;
}

void MainLineLogic::AddBattleOverHandlers() {
    replay::BattleRoundTrip::Listen(GetPlayerLogic<replay::IBattleClientLogic>(), this,
                                    replay::RoundTripSteps::Of<&MainLineLogic::FightOver, &MainLineLogic::ChangeScene>(
                                        this, battle::PlaceSceneType::Main));
}

void MainLineLogic::FightOver() {
    GetPlayerLogic<replay::IBattleClientLogic>()->ShowBattleOverUI(currentFightData, fightDrops);
    // The drops are released once shown, but currentFightData stays because HandleTalk still reads
    // its winner.
    fightDrops = nullptr;
}

void MainLineLogic::ChangeScene() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    // While a guide without UI is in progress the window is not reopened; the talk below is
    // handled either way.
    if (!guides || guides->GetGuideNoUIStatus() != guide::GuideEnum::Status::Doing)
        UIMgr::singleton()->OpenAsync(MainLineName);
    HandleTalk();
}

void MainLineLogic::HandleTalk() {
    // pro_HookStage is kept from the last victory, so the winner has to be tested too, or a later
    // defeat would replay that stage's talk.
    if (!currentFightData || currentFightData->winCamp != battle::FightResult::Victory || !pro_HookStage)
        return;
    // Uses the beaten stage, since _onhook may already point to the next one.
    const Ref<stage_ITEM> stage = StageRow(pro_HookStage->stageid);
    if (!stage) {
        LogError("StageItem is null,stageID:{0},onHookID:{1}", pro_HookStage->stageid, pro_HookStage->ID);
        return;
    }
    // The flag takes ShowTalk's answer, so it is true only if a talk really started. The callback
    // clears it after raising the event.
    _isHaveChangeSceneTalk =
        static_cast<bool>(GetPlayerLogic<talk::ITalkLogic>()->ShowTalk(stage->victoryTalkID, [this] {
            OnChallengeVictroyTalkOver.Raise();
            _isHaveChangeSceneTalk = false;
        }));
}

} // namespace game::main_line
