/*
 * Builds the idle main-line screen and keeps it in step with the main-line logic. Creation makes
 * the money bar, experience bar and map; start subscribes to the stage events, places the marker
 * and starts the routines for the clock and the camera. A team list from the logic loads the show
 * fight, whose actions then follow the marker's walk and the camera's state. A won stage waits in
 * pro_HookStage until ChallengeVictroyTalkOver walks the marker on and clears it. Destruction ends
 * the fight and empties the shared ClientBridgeDelegate handlers.
 */
#include "modes/main_line/ui/MainLineUI.h"

#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/drop/api/IDropLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Camera.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Values.h"
#include "modes/main_line/api/Windows.h"
#include "modes/main_line/ui/DataViewUI.h"
#include "modes/main_line/ui/OnHookUI.h"
#include "modes/main_line/ui/Panels.h"
#include "modes/main_line/ui/RateText.h"
#include "modes/map/api/IMapUI.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/progress/IProgress.h"
#include "ui/windows/ViewCameraMask.h"

#include <cmath>

namespace game::main_line {
namespace {

constexpr int TitleText = 222;
constexpr int StageNameText = 223;
constexpr int DayOrMoreText = 143;
constexpr int HelpDescription = 107;
constexpr const char* MapPath = "UI/Common/MapWindow";
// Also the speed OnhookNextLevel uses without a map. It must not be 0, which GoToPoint and
// PlayerArrive take to mean a placement without a walk.
constexpr float WalkSpeed = 20;
constexpr int DaySeconds = 86400;

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

} // namespace

// With no data, or data of another type, mainLineEnum keeps its zero value, None.
Task<> MainLineWindow::PrepareData() {
    if (const Ref<MainLineWindowData> data = As<MainLineWindowData>(windowData))
        mainLineEnum = data->mainLineEnum;
    return {};
}

// References made at run time, such as mapUI, moneyTitle, expSlider and hookAction, are not listed
// here.
void MainLineUI::Describe(Class<MainLineUI>& c) {
    c.Base<View>();
    c.Field<&MainLineUI::onhookUI>();
    c.Field<&MainLineUI::bootyUI>();
    c.Field<&MainLineUI::earningsUI>();
    c.Field<&MainLineUI::dataView>();
    c.Field<&MainLineUI::mapWindow>();
    c.Field<&MainLineUI::touchBlock>();
    c.Field<&MainLineUI::CurrentId>();
    c.Field<&MainLineUI::CurrentLevel>();
    c.Field<&MainLineUI::GoldEarnningsRateTxt>();
    c.Field<&MainLineUI::GoldEarnningsRateAddition_Txt>();
    c.Field<&MainLineUI::ExpEarnningsRateTxt>();
    c.Field<&MainLineUI::ExpEarnningsRateAddition_Txt>();
    c.Field<&MainLineUI::TopMoneyRoot>();
    c.Field<&MainLineUI::fightRoot>();
    c.Field<&MainLineUI::expRoot>();
    c.Field<&MainLineUI::lvTxt>();
    c.Field<&MainLineUI::WeiPaiEff>();
    c.Field<&MainLineUI::RewardBtn>();
    c.Field<&MainLineUI::FastBattleTip>();
    c.Field<&MainLineUI::NextLevelNeedTimeObj>();
    c.Field<&MainLineUI::NextLevelNeedTimeTxt>();
    c.Field<&MainLineUI::MaxLevelOverObj>();
    c.Field<&MainLineUI::GMCloseUIs>();
    c.Field<&MainLineUI::GMShowUIClick>();
    c.Field<&MainLineUI::GreenBg>();
    c.Field<&MainLineUI::FinishStageRewardRoot>();
    c.Field<&MainLineUI::cover>();
    c.Method<&MainLineUI::StartBattle>();
    c.Method<&MainLineUI::SetTeam>();
    c.Method<&MainLineUI::ShowHeroUI>();
    c.Method<&MainLineUI::GetAwardTest>();
    c.Method<&MainLineUI::OpenBooty>();
    c.Method<&MainLineUI::GetBooty>();
    c.Method<&MainLineUI::ShowEarnings>();
    c.Method<&MainLineUI::CloseEarningsShow>();
    c.Method<&MainLineUI::ShowFastBattleTip>();
    c.Method<&MainLineUI::HideFastBattleTip>();
    c.Method<&MainLineUI::EnterShiKongLieXi>();
    c.Method<&MainLineUI::EnterDiXiaCheng>();
    c.Method<&MainLineUI::EnterAppointMission>();
    c.Method<&MainLineUI::EnterExplore>();
    c.Method<&MainLineUI::EnterOracle>();
    c.Method<&MainLineUI::ReturnMain>();
    c.Method<&MainLineUI::ShowGMMainlineUI>();
}

void MainLineUI::OnCreate() {
    View::OnCreate();
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    SetActive(GMShowUIClick, false);
    SetActive(RewardBtn, RedPointManager::singleton()->GetRedCount(PointType::MainLine_ZLP_BTN) > 0);
    logic->OnEnterNewOnHook.Add<&MainLineUI::OnEnterNewOnhook>(this);
    GetPlayerLogic<team::ITeamLogic>()->OnCloseTeamEdit.Add<&MainLineUI::CloseTeamEdit>(this);
    // Takes the level-up path because SetLevelUpTime counts from FinalFetchExpSecond; a new value
    // shifts the remaining time.
    logic->OnUpdateFinalFetchExpSecond.Add(this, [this] { OnLevelUp(0, 0); });
    logic->OnHideMainLineUIEvent.Add<&MainLineUI::HideGMMainLineUI>(this);
    playerLogic = GetPlayerLogic<profile::IPlayerUserLogic>();
    playerLogic->onLevelUpEvent.Add<&MainLineUI::OnLevelUp>(this);
    CreateTopBar();
    expSlider = profile::PlayerUserClientPlugin::CreatePlayerUserExp(expRoot, profile::PlayerUIStyle::Common);
    SetText(lvTxt, Player::Me()->baseInfo()->level);
    if (expSlider)
        expSlider->SetTargetText(lvTxt);
    // A second handler on the same event, kept apart from OnLevelUp so that the level label alone
    // can be held back while rewards fly.
    playerLogic->onLevelUpEvent.Add<&MainLineUI::UpdateLevel>(this);
    CreateMap();
    RefreshWeiPaiEffShow();
    // Needs playerLogic to be set already; without it RecomputeLeftExp yields 0 and the screen
    // would show the level cap.
    SetLevelUpTime();
}

void MainLineUI::CreateTopBar() {
    if (!TopMoneyRoot)
        return;
    moneyTitle = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
        resources(), TopMoneyRoot, ClientText(TitleText), Bind<&MainLineUI::ReturnMain>(this));
    if (!moneyTitle)
        return;
    moneyTitle->HideReturnBtn();
    moneyTitle->RegisterRegularHelpBtn(HelpDescription);
    // The idle rewards are given the bar's gold icon, so the bar has to exist before this.
    if (onhookUI)
        onhookUI->SetGoldGetTrans(moneyTitle->GetMoneyIconObj(money::Currency::Gold));
}

// mapUI stays null if the holder, the instance or its map component is absent; the other methods
// therefore test it before use.
void MainLineUI::CreateMap() {
    const Ref<Node> instance = mapWindow ? AddGameInstance(MapPath, mapWindow) : nullptr;
    if (!instance)
        return;
    mapUI = instance->GetBelow<map::IMapUI>(Search::All);
    if (!mapUI)
        return;
    mapUI->SetData(map::MapType::MainLine, true, false, true);
    mapUI->SetPlayerSpeed(WalkSpeed);
}

void MainLineUI::OnStart() {
    View::OnStart();
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    UIEffectMgr::singleton()->ShowBlackScreen({});
    logic->OnhookNextLevel.Add<&MainLineUI::OnhookNextLevel>(this);
    logic->UpdateOnhookTeam.Add<&MainLineUI::UpdateOnhookTeam>(this);
    logic->ForceUpdateOnhook.Add<&MainLineUI::ForceUpdateOnhookm>(this);
    logic->OnChallengeVictroyTalkOver.Add<&MainLineUI::ChallengeVictroyTalkOver>(this);
    // Asked for after the team handlers are added, so a list sent during the call is not missed.
    // With a won stage waiting, OnhookNextLevel makes the request instead.
    if (!logic->pro_HookStage)
        logic->UpdateOnHookTeam(false);
    onViewCameraActivateEvent.Add<&MainLineUI::OnCamera>(this);
    InitUI();
    UpdateStageMsg();
    SetMapNodePoints();
    GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->OnSystemOpenEvent.Add<&MainLineUI::OnSystemOpenEvent>(this);
    ShowFastBattleBubble();
    StartRoutine(PerSecond());
    StartRoutine(InitCamera());
}

// Tries again at the end of each frame until the camera could be widened. The fight may load
// before or after that, so LoadOver updates the cover too, and whichever finishes last lifts it.
Routine MainLineUI::InitCamera() {
    while (!_initCamera) {
        co_await EndOfFrame();
        _initCamera = WidenViewCamera(*this);
    }
    CoverUntilTheFieldIsDrawn();
}

void MainLineUI::CoverUntilTheFieldIsDrawn() {
    // The camera that sees the fight draws its field under the canvas, and the field then covers what lies under the
    // window; without a fight the cover stays.
    SetActive(cover, !(_initCamera && hookAction));
}

// Gives the map node of the place after this stage's, or an empty string when the table, a next
// place (-1) or its row is missing.
std::string MainLineUI::NextPlaceOf(int onhookID) const {
    const Ref<OnhookTable> table = OnhookTable::singleton();
    const int next = table ? table->GetNextWorldMapPlaceID(onhookID) : -1;
    const Ref<worldMap_ITEM> place = next != -1 ? worldMap_Table::Find(next) : nullptr;
    return place ? place->mapNode : std::string();
}

void MainLineUI::InitUI() {
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    SetActive(touchBlock, false);
    if (mapUI)
        mapUI->SetPlayerArriveAtSpeed(Bind<&MainLineUI::PlayerArrive>(this));
    const Ref<onhook_ITEM> row = OnhookTable::Find(logic->OnHookStageID());
    // Place 1 is the fallback when the current stage has no row.
    int node = row ? row->worldMapID : 1;
    // A won stage puts the marker back on its own place, so the advance can be seen. If the won
    // stage lies at place 4 and the current one at 5, the marker is set on 4 and
    // ChallengeVictroyTalkOver then walks it to 5.
    if (logic->pro_HookStage)
        node = logic->pro_HookStage->worldMapID;
    GoToPoint(node, {}, 0, true, row ? NextPlaceOf(row->ID) : std::string());
    // Three ways on: with no won stage, leftover rewards are collected a frame later; with one and
    // no talk pending, the marker walks on at once; with a talk, the walk waits for
    // OnChallengeVictroyTalkOver.
    if (!logic->pro_HookStage)
        StartRoutine(CollectNextFrame());
    else if (!logic->IsHaveChangeSceneTalk())
        ChallengeVictroyTalkOver();
}

Routine MainLineUI::CollectNextFrame() {
    co_await NextFrame();
    if (onhookUI)
        onhookUI->RecoveryAllReward(true);
}

// Follows each chain of places from its head until -1 and marks every place by whether the current
// stage is already past it. Chains that merge are drawn once: with 1-2-3 and 7-2-3, the second
// walk adds only 7 and stops at 2. Fewer than two places make no line.
void MainLineUI::SetMapNodePoints() {
    const Ref<worldMap_Table> places = worldMap_Table::singleton();
    const Ref<OnhookTable> stages = OnhookTable::singleton();
    const Ref<onhook_ITEM>& current = GetPlayerLogic<IMainLineLogic>()->onhook();
    if (!places || !stages)
        return;
    Dict<std::string, bool> route;
    for (const int head : places->HeadNodeIDList) {
        // A place met again ends the walk, so a looped chain cannot hold the screen.
        for (int id = head; id != -1;) {
            const Ref<worldMap_ITEM> row = worldMap_Table::Find(id);
            if (!row || route.ContainsKey(row->mapNode))
                break;
            route.Add(row->mapNode, current && stages->IsPointOver(current->ID, row->id));
            id = places->GetAfterNodeID(row->id);
        }
    }
    if (route.Count() > 1 && mapUI)
        mapUI->SetLine(route);
}

// As an initial placement it puts the marker down at speed 0, whatever speed was passed, and
// leaves input and the fight alone. Otherwise it blocks input, starts the walk and sets the
// fight's team moving as well. An unknown place is logged and changes nothing.
void MainLineUI::GoToPoint(int mapnodeid, Action<> moveOver, float speed, bool isInit, const std::string& nextPlace) {
    const Ref<worldMap_ITEM> item = worldMap_Table::Find(mapnodeid);
    if (!item) {
        MyLog::LogError("Not Find worldMap id:{0}", mapnodeid);
        return;
    }
    // Stored before the walk starts, so that PlayerArrive finds the callback of this walk and not
    // of an earlier one.
    moveToPoint = std::move(moveOver);
    if (isInit) {
        if (mapUI)
            mapUI->WalkToNode(item->mapNode, 0, true, nextPlace);
        return;
    }
    // Blocked before the walk and released by PlayerArrive. If the walk cannot start, no arrival
    // would follow, so the block is lifted right here.
    SetActive(touchBlock, true);
    if (!mapUI || !mapUI->WalkToNode(item->mapNode, speed, false, nextPlace))
        SetActive(touchBlock, false);
    if (speed == 0 || !hookAction)
        return;
    if (hookAction->allMove)
        hookAction->allMove();
    isMove = true;
    if (onhookUI)
        onhookUI->RecoveryAllReward(true);
}

// Speed 0 means the marker was only placed, so the fight is not told to resume; the input block
// and the callback are handled either way.
void MainLineUI::PlayerArrive(float speed) {
    if (speed != 0)
        CheckHookAction();
    SetActive(touchBlock, false);
    if (moveToPoint)
        moveToPoint();
}

void MainLineUI::CheckHookAction() {
    if (hookAction && hookAction->allFight)
        hookAction->allFight();
    // Cleared even when no fight is loaded, so a fight that loads after the arrival does not start
    // out walking.
    isMove = false;
}

// Only the first list loads the fight; later ones are just remembered in nowList.
// ForceUpdateOnhookm is the path that loads again on each call.
void MainLineUI::UpdateOnhookTeam(const List<int>& ids) {
    nowList = ids;
    if (!isFirst)
        return;
    isFirst = false;
    if (node()->activeInTree())
        StartRoutine(LoadOver());
}

void MainLineUI::ForceUpdateOnhookm(const List<int>& ids) {
    nowList = ids;
    if (node()->activeInTree())
        StartRoutine(LoadOver());
}

// Starts the show fight one frame after the list arrived, with whatever nowList holds by then.
Routine MainLineUI::LoadOver() {
    co_await NextFrame();
    if (!fightRoot) {
        MyLog::LogError("fightRoot is null");
        co_return;
    }
    hookAction = GetPlayerLogic<replay::IBattleClientLogic>()->AddMainLineHook(
        GetPlayerLogic<IMainLineLogic>()->currentStageID(), nowList, [] {}, fightRoot);
    CoverUntilTheFieldIsDrawn();
    // The marker may have set off before there was a fight to move. isMove records that, and the
    // new fight catches up here.
    if (isMove && hookAction) {
        if (hookAction->allMove)
            hookAction->allMove();
        co_await NextFrame();
        if (onhookUI)
            onhookUI->RecoveryAllReward(true);
    }
    // These handlers are static and outlive the screen, so TearDownIdleFight has to clear them.
    replay::ClientBridgeDelegate::DoShowReward = Bind<&MainLineUI::ShowReward>(this);
    replay::ClientBridgeDelegate::InSuc = [] {};
}

void MainLineUI::ShowReward(int) {
    if (!onhookUI) {
        MyLog::LogError("MainLineUI-ShowReward-OnHookUI is NULL");
        return;
    }
    onhookUI->CreateGoldIcon(false);
    onhookUI->CreateExpIcon(false);
}

// Switches the fight to allStand when the window's camera goes off and back to allFight when it
// comes on. Before LoadOver has run there is nothing to switch.
void MainLineUI::OnCamera(bool active) {
    if (!hookAction)
        return;
    const Action<>& act = active ? hookAction->allFight : hookAction->allStand;
    if (act)
        act();
}

// Requests the team for the new stage, walks the marker to its place and refreshes the stage
// panel. With no row there is no walk, and UpdateStageMsg logs the missing stage.
void MainLineUI::OnhookNextLevel() {
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    logic->UpdateOnHookTeam(true);
    const Ref<onhook_ITEM> row = OnhookTable::Find(logic->OnHookStageID());
    if (!row) {
        UpdateStageMsg();
        return;
    }
    GoToPoint(row->worldMapID, {}, mapUI ? mapUI->playerSpeed() : WalkSpeed, false, NextPlaceOf(row->ID));
    UpdateStageMsg();
    // Depends on pro_HookStage still being set, which is why ChallengeVictroyTalkOver clears it
    // only after this method returns.
    if (logic->pro_HookStage)
        logic->FightVictroyEnterMainline();
}

void MainLineUI::ChallengeVictroyTalkOver() {
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    if (!logic->pro_HookStage)
        return;
    // Set here because GoToPoint sets it only when a fight is loaded. On opening the fight usually
    // comes later, and LoadOver reads the flag then.
    isMove = true;
    OnhookNextLevel();
    if (onhookUI)
        onhookUI->RecoveryAllReward(true);
    // Ends the pending victory: a repeated call returns at the top, and the next opening does not
    // walk this step again.
    logic->pro_HookStage = nullptr;
}

void MainLineUI::UpdateStageMsg() {
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    const Ref<onhook_ITEM> row = OnhookTable::Find(logic->OnHookStageID());
    if (!row) {
        MyLog::LogError("MainLineClient-EarnningsUI-OnEnable:item为空,id:{0}", logic->OnHookStageID());
        return;
    }
    const Ref<stage_s_ITEM> names = TableMgr::singleton()->_StageS->GetItemByID(row->stageid);
    if (CurrentLevel && names) {
        SetText(CurrentLevel, ClientText(StageNameText, names->name));
        // The logic's own section and level come first, the table row's are the fallback; section
        // 3 and level 12 read as "3-12".
        if (const Ref<OnhhokLevelData> where = logic->GetOnhookLevelData(-1))
            SetText(CurrentId, Format("{0}-{1}", where->section, where->level));
        else
            SetText(CurrentId, Format("{0}-{1}", row->section_id, row->level_id));
    }
    ShowRates();
    ShowStageRewards();
}

// Writes the base rates for any current row; the two bonus labels appear only with the idle reward
// privilege.
void MainLineUI::ShowRates() {
    const Ref<onhook_ITEM> row = GetPlayerLogic<IMainLineLogic>()->onhook();
    if (!row)
        return;
    SetText(GoldEarnningsRateTxt, RateText(row->gold));
    SetText(ExpEarnningsRateTxt, RateText(row->exp));
    const Ref<privilege::IPrivilegePublicLogic> privileges = GetPlayerLogic<privilege::IPrivilegePublicLogic>();
    const bool has = privileges->IsHaveDetailPrivilege(privilege::PrivilegeEnum::MainLineOnHookReward);
    SetActive(GoldEarnningsRateAddition_Txt, has);
    SetActive(ExpEarnningsRateAddition_Txt, has);
    if (!has)
        return;
    const auto bonusText = [&](int perTick) {
        // The bonus of a figure, not a count: a factor of 1.5 adds half of it.
        const int bonus = static_cast<int>(std::trunc(
            privileges
                ->GetAdditionCount(privilege::PrivilegeEnum::MainLineOnHookReward, static_cast<float>(perTick * 12))
                .AddtionCount));
        // The figure covers 12 ticks: 200 per tick makes 2400, and a factor of 1.5 leaves a bonus
        // of 1200. Once above the limit it is shown in whole thousands, so 1200 would read as 1
        // because the integer division drops the rest.
        return bonus > Values::SwitchToK_LimitValue ? ClientText(RateInThousandsText, bonus / 1000)
                                                    : ClientText(RatePlainText, bonus);
    };
    SetText(GoldEarnningsRateAddition_Txt, bonusText(row->gold));
    SetText(ExpEarnningsRateAddition_Txt, bonusText(row->exp));
}

void MainLineUI::ShowStageRewards() {
    if (!FinishStageRewardRoot)
        return;
    // Emptied first, since every stage change builds the grids anew; a stage without a row thus
    // leaves the panel empty and not with the old rewards.
    DestroySubTrans(FinishStageRewardRoot);
    const Ref<onhook_ITEM> row = GetPlayerLogic<IMainLineLogic>()->onhook();
    const Ref<stage_ITEM> stage = row ? TableMgr::singleton()->_Stage->GetItemByID(row->stageid) : nullptr;
    if (!stage)
        return;
    const auto drops = GetPlayerLogic<drop::IDropLogic>();
    auto all = New<RewardSet>();
    // Negative ids and drops without a set are skipped; the rest is merged so that one call builds
    // all grids.
    for (const int id : stage->dropIDs)
        if (id >= 0)
            if (const Ref<RewardSet> set = drops->GetDropRewardSet(id))
                all->AddRewardSet(set);
    GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(all, FinishStageRewardRoot, true);
}

void MainLineUI::RecomputeLeftExp() {
    leftExp = playerLogic ? playerLogic->ExpUpgradeToLevel(Player::Me()->baseInfo()->level + 1) : 0;
}

// Shared by level-ups, new stages, fetches and fast battles; the arguments are not used. The
// experience is recomputed first because SetLevelUpTime does so itself only when leftExp is 0.
void MainLineUI::OnLevelUp(int, int) {
    RecomputeLeftExp();
    SetLevelUpTime();
}

void MainLineUI::UpdateLevel(int curLevel, int) {
    SetText(lvTxt, curLevel);
}

// Estimates the time to the next level from the missing experience and the idle rate including the
// privilege bonus. Runs every second, and also whenever one of its inputs is reported as changed.
void MainLineUI::SetLevelUpTime() {
    // Zero stands for both "not known yet" and "level cap", so it is asked for again on each call
    // until a value comes.
    if (leftExp == 0) {
        RecomputeLeftExp();
        SetActive(NextLevelNeedTimeObj, leftExp > 0);
    }
    SetActive(MaxLevelOverObj, leftExp < 1);
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    const Ref<onhook_ITEM>& row = logic->onhook();
    if (!row) {
        SetText(NextLevelNeedTimeTxt, ClientText(DayOrMoreText));
        return;
    }
    const float rate =
        GetPlayerLogic<privilege::IPrivilegePublicLogic>()
            ->GetAdditionCount(privilege::PrivilegeEnum::MainLineOnHookReward, static_cast<float>(row->exp))
            .CountResult;
    // A zero rate would divide by zero below; a level that is never reached this way gets the same
    // text as one more than a day off.
    if (rate == 0) {
        SetText(NextLevelNeedTimeTxt, ClientText(DayOrMoreText));
        return;
    }
    // Missing experience over gain per tick, times the length of a tick. With 1000 missing, 50 per
    // tick and AddExpSpeedTime at 5, that is 20 ticks or 100 seconds.
    const float ticks =
        static_cast<float>(leftExp) / static_cast<float>(rate) * static_cast<float>(Values::Get().AddExpSpeedTime);
    // Counted from the last fetch, not from now: if that was 30 seconds ago, the 100 seconds above
    // leave 70. The sum is 64 bits wide and is narrowed to int only once it is known to be under a
    // day.
    const int64_t t =
        static_cast<int64_t>(logic->FinalFetchExpSecond - Now()) + static_cast<int64_t>(std::trunc(ticks));
    // 86399 seconds are still written as a time, 86400 and more as the day text. An overdue level
    // shows zeros until the next fetch moves the start.
    if (t > DaySeconds - 1)
        SetText(NextLevelNeedTimeTxt, ClientText(DayOrMoreText));
    else if (t < 1)
        SetText(NextLevelNeedTimeTxt, "00:00:00");
    else
        SetText(NextLevelNeedTimeTxt, TimeTool::SwitchLeftSecondToHMS(static_cast<int>(t)).str());
}

// The red point count and the finished missions are polled here, so their marks can lag behind by
// about a second.
Routine MainLineUI::PerSecond() {
    while (true) {
        co_await Seconds(1);
        SetLevelUpTime();
        RefreshWeiPaiEffShow();
        SetActive(RewardBtn, RedPointManager::singleton()->GetRedCount(PointType::MainLine_ZLP_BTN) > 0);
    }
}

void MainLineUI::RefreshWeiPaiEffShow() {
    // The dispatch mark glows while a finished mission waits to be fetched.
    const Ref<dispatch::IAppointMissionClientLogic> missions =
        GetPlayerLogic<IMainLineLogic>()->appointMissionClientLogic();
    SetActive(WeiPaiEff, missions && missions->HasCanGetFetchReward());
}

void MainLineUI::CloseTeamEdit() {
    GetPlayerLogic<IMainLineLogic>()->UpdateOnHookTeam(true);
}

// Freezes the money count, the experience bar and the level label until OpenGetRewardEventLister.
// OnLevelUp stays subscribed, so the time to the next level keeps running.
void MainLineUI::CloseGetRewardEventLister() {
    if (moneyTitle)
        moneyTitle->CloseMoneyCountLister();
    if (expSlider)
        expSlider->SetDelayChange(true);
    if (playerLogic)
        playerLogic->onLevelUpEvent.Remove<&MainLineUI::UpdateLevel>(this);
}

void MainLineUI::OpenGetRewardEventLister() {
    if (moneyTitle)
        moneyTitle->OpenMoneyCountLister();
    if (expSlider)
        expSlider->StartChange();
    if (playerLogic) {
        // Removed before it is added, so opening without a prior close does not leave the handler
        // subscribed twice.
        playerLogic->onLevelUpEvent.Remove<&MainLineUI::UpdateLevel>(this);
        playerLogic->onLevelUpEvent.Add<&MainLineUI::UpdateLevel>(this);
    }
}

// Every part is tested, because the screen can be closed before LoadOver has produced a fight. The
// reference is dropped last, after its own destoryHook has run.
void MainLineUI::TearDownIdleFight() {
    if (replay::ClientBridgeDelegate::DestoryOnHook)
        replay::ClientBridgeDelegate::DestoryOnHook();
    replay::ClientBridgeDelegate::DoShowReward = nullptr;
    replay::ClientBridgeDelegate::InSuc = nullptr;
    if (hookAction && hookAction->destoryHook)
        hookAction->destoryHook();
    hookAction = nullptr;
}

void MainLineUI::DestroyImp() {
    View::DestroyImp();
    TearDownIdleFight();
    // The ambient light is not the screen's own, so it is set to white for whatever is shown next.
    // NarrowViewCamera is the counterpart of the widening in InitCamera.
    Lighting::Current().ambient = Color::White;
    NarrowViewCamera(*this);
}

} // namespace game::main_line
