/*
 * Drives a wheel war run on the client, from the chosen heroes to the reward window. OpenWheelWar
 * creates the run from the server's opponents, and StartBattle asks the server for each battle and
 * has TakeResult store the answer before the replay begins. The replay calls back FightOver and
 * then ChangeScene, which work from the members left by StartBattle, such as placeFightData,
 * curRewardId and isOver. A daily clear can drop publicData->curWheelWar during a co_await, so
 * TakeResult and Reset read it anew afterwards.
 */
#include "modes/wheel_war/WheelWarClientLogic.h"

#include "battle/replay/api/BattleRoundTrip.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/wheel_war/Plugins.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/api/WheelWarRules.h"
#include "modes/wheel_war/api/Windows.h"
#include "modes/wheel_war/ui/WheelWarBattleVictoryWidget.h"
#include "modes/wheel_war/ui/WheelWarWeekRewardUI.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/reward/RewardSet.h"
#include "records/wheel_war/Remote.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "ui/core/Instances.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::wheel_war {
namespace {

constexpr int NoRunMsg = 526;
constexpr int ChallengesUsedMsg = 4821;
constexpr const char* VictoryWidget = "UI/WheelWar/WheelWarBattleVictoryWidget";

} // namespace

// Touches no player data: the caller stores the run, and its score and counts keep the defaults of
// WheelWarInfo.
Ref<WheelWarInfo> CreateNewWheel(const List<int>& equipHeroList, const Dict<int, Ref<MatchPlayerInfo>>& matchPlayer) {
    const auto run = New<WheelWarInfo>();
    run->equipHeroList = equipHeroList;
    run->startTime = TimeMgr::singleton()->totalSecond();
    run->matchPlayer = matchPlayer;
    return run;
}

// Only the best run of a day counts for the week, not the sum. With toDayMaxScore 800, an open run
// at 950 and weekScore 2000, the week becomes 2950; with the open run at 500 it becomes 2800. A
// second call adds 0, because the day's best is already cleared.
void ClearToDayData(WheelWarPublicDatas& data) {
    int best = data.toDayMaxScore;
    if (data.curWheelWar) {
        // An open run may not have passed through UpdateData yet, so its score is compared here
        // before the run is dropped.
        best = std::max(best, data.curWheelWar->getScroe);
        data.curWheelWar = nullptr;
    }
    data.toDayGerRewardCount = 0;
    // Zero also means "not set" to OpenWheelWar, which then takes the battle value afresh.
    data.toDayBattle = 0;
    data.toDayMaxScore = 0;
    data.weekScore += best;
}

void WheelWarPublicClientLogic::RefereshSpHero(const List<int>& list) {
    // The new list replaces the old one whole; without a plugin the push is dropped.
    if (const Ref<WheelWarPublicClientPlugin> plugin = WheelWarPublicClientPlugin::singleton())
        plugin->heroSpList = list;
}

void WheelWarPublicClientLogic::CrearToDayData() {
    ClearToDayData(*publicData);
}

void WheelWarPublicClientLogic::ResetWeekScore() {
    publicData->weekScore = 0;
}

void WheelWarClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&WheelWarPublicClientLogic::RefereshSpHero>(IWheelWarClient::RefereshSpHero);
    pushes.On<&WheelWarPublicClientLogic::CrearToDayData>(IWheelWarClient::CrearToDayData);
}

// A logic that is not found is logged and loading goes on, so code that uses these members has to
// cope with null, as StartBattle and FightOver do with battleClientLogic.
void WheelWarClientLogic::Load() {
    WheelWarPublicClientLogic::Load();
    const auto money = FindPlayerLogic<money::IMoneyLogic>();
    if (!money)
        MyLog::LogError("WheelWarClientLogic-Load-moneyLogic is null");
    moneyLogic = money;
    const auto rewards = FindPlayerLogic<reward::IRewardLogic>();
    if (!rewards)
        MyLog::LogError("WheelWarClientLogic-Load-rewardLogic is null");
    rewardLogic = rewards;
    const auto heroes = FindPlayerLogic<hero::IHeroLogic>();
    if (!heroes)
        MyLog::LogError("WheelWarClientLogic-Load-heroLogic is null");
    heroLogic = heroes;
    const auto teams = FindPlayerLogic<team::ITeamLogic>();
    if (!teams)
        MyLog::LogError("WheelWarClientLogic-Load-teamLogic is null");
    teamLogic = teams;
    const auto battle = FindPlayerLogic<replay::IBattleClientLogic>();
    if (!battle)
        MyLog::LogError("WheelWarClientLogic-Load-battleClientLogic is null");
    battleClientLogic = battle;
    systemOpenLogic = GetPlayerLogic<system_open::ISystemOpenClinetLogic>();
    if (const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton())
        times->onSystemTimeStart.Add<&WheelWarClientLogic::Singleton_onSystemTimeStart>(this);
}

void WheelWarClientLogic::OnDestroy() {
    // The listener to the systems' opening times goes with this logic.
    WheelWarPublicClientLogic::OnDestroy();
}

void WheelWarClientLogic::Singleton_onSystemTimeStart(int system_id, int, bool isReStart) {
    // The event reports other systems as well, hence the id check. A restart keeps the score
    // collected so far.
    if (system_id == Values::Get().MenuId && !isReStart)
        ResetWeekScore();
}

Task<> WheelWarClientLogic::EnterWheelWarUI() {
    co_await UIMgr::singleton()->OpenAsync(publicData->curWheelWar ? WheelWarChallengeName : WheelWarMainName);
}

// The list is taken by value because a coroutine's reference parameter could dangle once the
// caller moves on during the co_await.
Task<bool> WheelWarClientLogic::OpenWheelWar(List<int> equipHeroList) {
    const Dict<int, Ref<MatchPlayerInfo>> opponents = co_await SendAsync(IWheelWarServer::OpenWheelWar, equipHeroList);
    // The server answers a refused pool with nothing.
    if (opponents.IsEmpty()) {
        MyLog::LogError("WheelWarClientLogic OpenWheelWar ret==null equipHeroList.count={0}", equipHeroList.Count());
        co_return false;
    }
    // The day's first run fixes this value and later runs keep it: after a start at 120000, a
    // player who grows to 130000 still has 120000 until the daily clear.
    if (publicData->toDayBattle == 0)
        publicData->toDayBattle = baseInfo()->rankingBattleValue.maxBattleValue;
    publicData->curWheelWar = CreateNewWheel(equipHeroList, opponents);
    // TakeResult appends the rewards of each battle, so a new run has to start from an empty list.
    curRewards.Clear();
    co_return true;
}

Task<> WheelWarClientLogic::StartBattle(int difficulty) {
    const Ref<WheelWarInfo> run = publicData->curWheelWar;
    const Ref<WheelDifficulty_Table> difficulties = WheelDifficulty_Table::singleton();
    const Ref<WheelDifficultyItem> row = difficulties ? difficulties->GetItemByID(difficulty) : nullptr;
    // Checked only with a run; without one the refusal below leads the player back to the main
    // window, whatever the difficulty.
    if (run && !row) {
        MyLog::LogError("WheelWarPublicLogic StartBattle difficultyId={0} WheelDifficultyItem==null", difficulty);
        co_return;
    }
    // Challenges are limited only above the easiest difficulty, so the check needs to know whether
    // this row is the easiest one.
    switch (RefusalOf(BattleStart{.running = static_cast<bool>(run),
                                  .battleCount = run ? run->battleCount : 0,
                                  .easiest = row && row == difficulties->MinDif(),
                                  .challengeCount = run ? run->challengeCount : 0,
                                  .challengeLimit = Values::Get().ChallengeCount})) {
    case BattleRefusal::None:
        break;
    case BattleRefusal::NoRun:
        ShowTip(NoRunMsg);
        // The main window is awaited before the challenge window closes, so the player is not left
        // without either.
        co_await UIMgr::singleton()->OpenAsync(WheelWarMainName);
        UIMgr::singleton()->Close(WheelWarChallengeName);
        co_return;
    // The run's result is on its way to the reward window; it fights no more.
    case BattleRefusal::RunOver:
        co_return;
    case BattleRefusal::ChallengesUsed:
        ShowTip(ChallengesUsedMsg);
        co_return;
    }
    const Ref<BattleResult> result = co_await SendAsync(IWheelWarServer::StartBattle, difficulty);
    if (!result)
        co_return;
    // Has to come before the replay starts, because FightOver shows the score and rewards that are
    // stored here.
    const bool hasRun = TakeResult(difficulty, *result);
    // Stored even when null, so an earlier fight cannot be shown again. The result counts whether
    // or not a replay can be played.
    placeFightData = result->fightData;
    if (placeFightData)
        if (const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock())
            replay::BattleRoundTrip::Enter(
                battle, this, placeFightData,
                replay::RoundTripSteps::Of<&WheelWarClientLogic::FightOver, &WheelWarClientLogic::ChangeScene>(
                    this, battle::PlaceSceneType::WheelWar));
    // UpdateData needs the score that TakeResult has just written, and is skipped when the run was
    // dropped meanwhile.
    isOver = RunIsOver(result->battleCount);
    if (isOver && hasRun)
        UpdateData();
}

bool WheelWarClientLogic::TakeResult(int difficulty, const BattleResult& result) {
    // Set before the run is looked up, since the victory widget shows this reward even if the run
    // is gone.
    curRewardId = result.rewardId;
    // A daily clear while the battle was pending has dropped the run: the battle is still shown, and nothing of it
    // is written into the next day.
    const Ref<WheelWarInfo> run = publicData->curWheelWar;
    if (!run)
        return false;
    // After a defeat battleScoreInfo keeps its former content, which stays hidden because
    // FightOver tests for the same victory.
    if (result.fightData && result.fightData->winCamp == battle::FightResult::Victory) {
        int sp = 0, first = 0, alive = 0;
        const Ref<WheelWarPublicClientPlugin> plugin = WheelWarPublicClientPlugin::singleton();
        // Fills sp, first and alive, which the score calculation below takes as input.
        SetBattleData(difficulty, result.fightData, result.teamHeros, plugin ? plugin->heroSpList : List<int>(), sp,
                      first, alive);
        battleScoreInfo = CalculateFinalScore(difficulty, sp, first, alive);
    }
    // These are the server's totals and overwrite the local ones. The score computed above goes to
    // the victory widget and is not added here.
    run->getScroe = result.allScore;
    run->battleCount = result.battleCount;
    run->challengeCount = result.challengeCount;
    run->starCount = result.starCount;
    publicData->toDayGerRewardCount = result.toDayGerRewardCount;
    // An empty answer means the present opponents stay.
    if (!result.matchPlayer.IsEmpty())
        run->matchPlayer = result.matchPlayer;
    // Collects over the whole run, while curRewardId holds the last battle only: after rewards 5
    // and then 7 and 8, this list has 5, 7, 8 and curRewardId has 7, 8.
    curRewards.AddRange(result.rewardId);
    return true;
}

void WheelWarClientLogic::FightOver() {
    const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock();
    if (!battle)
        return;
    if (placeFightData && placeFightData->winCamp == battle::FightResult::Victory)
        if (const Ref<Node> made = CreateInstance(VictoryWidget, nullptr)) {
            if (const Ref<WheelWarBattleVictoryWidget> widget = made->Get<WheelWarBattleVictoryWidget>())
                widget->SetData(battleScoreInfo, curRewardId);
            // The widget is handed over before the battle-over window is asked for, and even when
            // its component was not found and no data could be set.
            battle->AddBattleVictoryWidget(made);
        }
    battle->ShowBattleOverUI(placeFightData, New<RewardSet>());
}

void WheelWarClientLogic::ChangeScene() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    // A finished run is still held here, so isOver alone separates the reward window from the next
    // challenge. The main window is requested first and the reward window second, neither of them
    // awaited.
    if (publicData->curWheelWar && isOver) {
        ui->OpenAsync(WheelWarMainName);
        ui->OpenAsync(WheelWarRewardName);
    } else if (publicData->curWheelWar) {
        ui->OpenAsync(WheelWarChallengeName);
    } else {
        // Reached when the run was dropped before the replay ended.
        ShowTip(NoRunMsg);
        ui->OpenAsync(WheelWarMainName);
    }
}

void WheelWarClientLogic::UpdateData() {
    const Ref<WheelWarInfo> run = publicData->curWheelWar;
    if (!run)
        return;
    // Compared before the day's best is raised; afterwards the two would be equal and the flag
    // always false. A score that only equals the best is no new record.
    isTodayMaxScore = publicData->toDayMaxScore < run->getScroe;
    if (isTodayMaxScore)
        publicData->toDayMaxScore = run->getScroe;
}

Task<> WheelWarClientLogic::Reset() {
    co_await SendR(IWheelWarServer::Reset);
    const Ref<UIMgr> ui = UIMgr::singleton();
    // Given up while the day was cleared: there is no run left to show.
    if (!publicData->curWheelWar) {
        ui->OpenAsync(WheelWarMainName);
        co_return;
    }
    // The score of a run that is given up still counts towards the day's best.
    UpdateData();
    ui->OpenAsync(WheelWarMainName);
    ui->OpenAsync(WheelWarRewardName);
}

Task<Ref<ScoreRankingResult>> WheelWarClientLogic::ReqScoreRanking() {
    const Ref<PlayerInfo> own = baseInfo();
    const Ref<ScoreRankingResult> result =
        co_await ToApp(publicData->centerServerID)
            .SendAsync(IWheelWarService::GetScoreRanking, own->netID(), own->battleValue);
    // A missing answer and an unsuccessful one both become null, so callers have one case to
    // check.
    if (!result || !result->isSuccess)
        co_return nullptr;
    // A successful answer may lack the player's own entry; when there is one, it is given the
    // local player info.
    if (result->rankingPlayerInfo)
        result->rankingPlayerInfo->playerInfo = own;
    co_return result;
}

Task<> WheelWarClientLogic::OpenWheelWarWeekRewardUI() {
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(WheelWarWeekRewardName);
    // The cast also covers a window that did not open: the data is then simply not set.
    if (const auto window = As<WheelWarWeekRewardUI>(view))
        window->SetData(baseInfo()->battleValue);
}

} // namespace game::wheel_war
