#include "standin/main_line/MainLineAnswers.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "modes/main_line/api/StageRules.h"
#include "modes/main_line/api/Values.h"
#include "records/backpack/Enums.h"
#include "records/main_line/Remote.h"
#include "records/money/Remote.h"
#include "records/player/Remote.h"
#include "records/privilege/Enums.h"
#include "records/profile/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/guide/GuideAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/privilege/PrivilegeAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>
#include <cmath>

namespace game::standin {
namespace {

using main_line::FetchRewardsBackData;
using main_line::IMainLineClient;
using main_line::IMainLineServer;
using main_line::MainLineFightData;
using main_line::MainLineFightStatus;
using Currency = money::MoneyEnum::TypeEnum;

constexpr int FastBattlePriceTiers = 8;
constexpr int FirstStage = 1001;

} // namespace

Ref<RewardSet> MainLineAnswers::TwoItems() {
    constexpr int IronOre = 2001;
    constexpr int Timber = 2002;
    const int normal = ToNumber(backpack::BackPackEnum::ItemType::Item_Normal);
    auto items = New<RewardSet>();
    items->Add(Reward{eRewardType::BackPack, normal, IronOre, 3});
    items->Add(Reward{eRewardType::BackPack, normal, Timber, 2});
    return items;
}

int MainLineAnswers::Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

MainLineAnswers::MainLineAnswers(GameServer& server) : Answers(server) {
    gate.On(IMainLineServer::FetchReward, [this](bool onlyMoneyAndExp) {
        auto back = New<FetchRewardsBackData>();
        const SampleTable& rows = this->server.Table("onhook");
        if (!onlyMoneyAndExp) {
            // The fetch is weighed whole, its gold and experience with its items: what would not be booked whole is
            // not fetched, and waits to be fetched later; the answer is the refusal of a fetch of nothing.
            if (!this->server.Get<RewardAnswers>()->Fits(WithEarnings(waitingItems->rewards, waitingGold, waitingExp)))
                return New<FetchRewardsBackData>();
            back->status = waitingGold > 0 || waitingExp > 0 || waitingItems->Count() > 0;
            back->goldCount = waitingGold;
            back->expCount = waitingExp;
            back->rewards = waitingItems;
            this->server.Get<RewardAnswers>()->Book(waitingItems->rewards);
            waitingGold = waitingExp = 0;
            waitingItems = New<RewardSet>();
            gate.Push(IPublicClient::RedPointData, RedPointEnum::PointType::MainLine_ZLP_BTN, 0);
        } else if (rows.HasRow(levelID)) {
            const Idle idle = IdleEarnings();
            // Weighed before their time counts as paid: earnings that would not be booked are not collected, and
            // their time waits for a later collection.
            if (!this->server.Get<RewardAnswers>()->Fits(IdleRewards(idle)))
                return New<FetchRewardsBackData>();
            back->status = true;
            back->goldCount = idle.gold;
            back->expCount = idle.exp;
            CollectIdle(idle);
            return back;
        }
        Credit(back->goldCount, back->expCount);
        return back;
    });
    gate.On(IMainLineServer::FetchFastBattleReward, [this] {
        auto back = New<FetchRewardsBackData>();
        const SampleTable& rows = this->server.Table("onhook");
        if (!rows.HasRow(levelID))
            return back;
        const int64_t seconds = std::max(
            this->server.Value(main_line::rows::FastBattleEarningTime, main_line::rows::FastBattleSecondsOtherwise), 0);
        back->status = true;
        back->goldCount = WithBonus(Earned(seconds, main_line::rows::AddMoneySpeedTime, rows.Int(levelID, "gold")));
        back->expCount = WithBonus(Earned(seconds, main_line::rows::AddExpSpeedTime, rows.Int(levelID, "exp")));
        // The fast battle's time of the stage's earnings: its gold and experience, and the items that idling there
        // finds.
        back->rewards = TwoItems();
        // Weighed whole before the fast battle is paid for, so that one that would not be booked whole takes nothing.
        if (!this->server.Get<RewardAnswers>()->Fits(
                WithEarnings(back->rewards->rewards, back->goldCount, back->expCount)))
            return New<FetchRewardsBackData>();
        if (!PayForFastBattle())
            return New<FetchRewardsBackData>();
        this->server.Get<RewardAnswers>()->Book(back->rewards->rewards);
        Credit(back->goldCount, back->expCount);
        return back;
    });
    gate.On(IMainLineServer::StartFight, [this] {
        auto answer = New<MainLineFightData>();
        const SampleTable& rows = this->server.Table("onhook");
        if (Now() < bossSecond || !rows.HasRow(levelID))
            return answer;
        const int stage = rows.Int(levelID, "stageid");
        const auto battles = this->server.Get<BattleAnswers>();
        const PlayerTeam team = battles->Team(team::TeamMapType::MainLine);
        if (team.refusal != TeamRefusal::None || !battles->HasStage(stage))
            return answer;
        const StageFight fight = battles->FightStage(team, stage, battle::PlaceSceneType::Main);
        answer->fightData = fight.record;
        answer->dropData = fight.drops;
        answer->status = fight.won ? MainLineFightStatus::Victory : MainLineFightStatus::Fail;
        if (!fight.won)
            return answer;
        auto next = New<main_line::MainLineLevelData>();
        next->isAllowed = true;
        next->NewLevelID = rows.Int(levelID, "nextOnHook");
        bossSecond = Now() + bossDelay;
        next->leftsecond = bossSecond;
        levelID = next->NewLevelID;
        answer->mainLineLevelData = next;
        return answer;
    });
    gate.On(IMainLineServer::CheckFastBattle, [] {});
}

bool MainLineAnswers::PayForFastBattle() {
    const auto purse = server.Get<MoneyAnswers>();
    const Ref<money::SC_Money_Item>& held = purse->Record(Currency::MainLineFastBattleNumber);
    const SampleTable& money = server.Table("money");
    const int id = static_cast<int>(Currency::MainLineFastBattleNumber);
    if (held->buyNum >= money.Int(id, "buyMoneyMaxNum"))
        return false;
    if (held->count >= 1)
        return purse->Spend(Currency::MainLineFastBattleNumber, 1);
    // Without a unit the next one is bought at its tier's price and spent at once.
    const int64_t tier = std::min<int64_t>(held->buyNum + 1, FastBattlePriceTiers);
    // Read checked: a price of no number would read as 0, a fight for nothing.
    const std::optional<int> costType = money.Number(id, "buyMoneyType");
    const std::optional<int> cost = costType ? money.Number(id, Format("buyMoneyCount{0}", tier)) : std::nullopt;
    if (!cost || !purse->Spend(Currency{*costType}, *cost))
        return false;
    ++held->buyNum;
    gate.Push(money::IMoneyClient::ChangeMoney, held);
    return true;
}

MainLineAnswers::Idle MainLineAnswers::IdleEarnings() const {
    const SampleTable& rows = server.Table("onhook");
    Idle idle{.goldFrom = goldFetch, .expFrom = lastFetch};
    if (!rows.HasRow(levelID))
        return idle;
    // What lies beyond the longest time that earns is lost; gold and experience each come by whole ticks of their own,
    // and what is left of a tick counts towards the next collection.
    const int goldTick = TickSeconds(main_line::rows::AddMoneySpeedTime);
    const int expTick = TickSeconds(main_line::rows::AddExpSpeedTime);
    const int goldFrom = static_cast<int>(std::max<int64_t>(goldFetch, Now() - EarningSeconds()));
    const int expFrom = static_cast<int>(std::max<int64_t>(lastFetch, Now() - EarningSeconds()));
    // A clock set back earns nothing and moves no collection back, so that the time it comes to again, which has been
    // paid, is not paid twice.
    const int goldTicks = std::max(0, (Now() - goldFrom) / goldTick);
    const int expTicks = std::max(0, (Now() - expFrom) / expTick);
    idle.goldUpTo = goldFrom + goldTicks * goldTick;
    idle.expUpTo = expFrom + expTicks * expTick;
    idle.gold =
        WithBonus(Earned(int64_t{goldTicks} * goldTick, main_line::rows::AddMoneySpeedTime, rows.Int(levelID, "gold")));
    idle.exp =
        WithBonus(Earned(int64_t{expTicks} * expTick, main_line::rows::AddExpSpeedTime, rows.Int(levelID, "exp")));
    return idle;
}

List<Reward> MainLineAnswers::IdleRewards(const Idle& idle) {
    return WithEarnings({}, idle.gold, idle.exp);
}

bool MainLineAnswers::Uncollected(const Idle& idle) const {
    return goldFetch == idle.goldFrom && lastFetch == idle.expFrom;
}

void MainLineAnswers::CollectIdle(const Idle& idle) {
    goldFetch = idle.goldUpTo;
    lastFetch = idle.expUpTo;
    // Booked before it is announced: the client counts the time to the next level from the experience that it holds
    // when the new second comes.
    Credit(idle.gold, idle.exp);
    gate.Push(IMainLineClient::UpdateFinalFetchExpSecond, lastFetch);
}

void MainLineAnswers::IdleSince(int second) {
    idleSince = second;
}

int64_t MainLineAnswers::EarningSeconds() const {
    const int64_t hours =
        std::max(server.Value(main_line::rows::OffLineRewardMaxTime, main_line::rows::OffLineHoursOtherwise), 0);
    return hours * 3600;
}

int MainLineAnswers::TickSeconds(int row) const {
    // One second at least, so that a row of no time cannot divide by it.
    return std::max(server.Value(row, main_line::rows::TickSecondsOtherwise), 1);
}

int MainLineAnswers::Earned(int64_t seconds, int tickRow, int perTick) const {
    const int64_t earned = seconds / TickSeconds(tickRow) * perTick;
    return ClampToInt(std::max<int64_t>(earned, 0));
}

int MainLineAnswers::WithBonus(int earned) const {
    const float bonus = server.Get<PrivilegeAnswers>()->Addition(privilege::PrivilegeEnum::MainLineOnHookReward,
                                                                 static_cast<float>(earned));
    return earned + static_cast<int>(std::trunc(bonus));
}

List<Reward> MainLineAnswers::WithEarnings(const List<Reward>& items, int gold, int exp) {
    List<Reward> all = items;
    all.Add(Reward{.mainType = eRewardType::Money, .id = static_cast<int>(Currency::Gold), .count = std::max(gold, 0)});
    all.Add(Reward{.mainType = eRewardType::PlayerProperty, .id = 1, .count = std::max(exp, 0)});
    return all;
}

void MainLineAnswers::Credit(int gold, int exp) {
    if (gold > 0)
        server.Get<MoneyAnswers>()->Add(Currency::Gold, gold);
    if (exp > 0)
        server.Get<ProfileAnswers>()->GainExp(exp);
}

namespace {

/// The first stage of the chain of the stages' rows, 0 when there are none.
int ChainStart(const SampleTable& stages) {
    const List<int> rows = stages.ids();
    return rows.IsEmpty() ? 0 : rows[0];
}

/// The next stage of each row of the stages' table, none for a stage that is no row.
auto NextStage(const SampleTable& stages) {
    return [&stages](int id) -> std::optional<int> {
        if (!stages.HasRow(id))
            return std::nullopt;
        return stages.Int(id, "nextOnHook");
    };
}

} // namespace

bool MainLineAnswers::Reached(int stage) const {
    const SampleTable& stages = server.Table("onhook");
    return main_line::IsStageReached(ChainStart(stages), levelID, stage, NextStage(stages));
}

bool MainLineAnswers::Passed(int stage) const {
    const SampleTable& stages = server.Table("onhook");
    return main_line::IsStagePassed(ChainStart(stages), levelID, stage, NextStage(stages));
}

void MainLineAnswers::PushOnSelection() {
    // A new player, whom the first guide has not taken anywhere yet, begins the story: the opening film leads
    // straight into the first boss, which is therefore due at once.
    const bool opening = !started && server.Get<GuideAnswers>()->guideId == GuideAnswers::NotStarted;
    if (opening)
        levelID = FirstStage;
    // Idle time counts from the first login on, through the time that the player is away.
    if (!started)
        lastFetch = goldFetch = idleSince.value_or(Now());
    started = true;
    bossSecond = Now() + (opening ? 0 : bossDelay);
    auto data = New<main_line::InitPushData>();
    data->levelID = levelID;
    data->leftSecond = bossSecond;
    data->oldOnhookID = levelID;
    data->rewards = New<RewardSet>();
    data->rewards->AddRewardSet(waitingItems);
    gate.Push(IMainLineClient::InitData, data);
    gate.Push(IMainLineClient::UpdateFinalFetchExpSecond, lastFetch);
    const bool waiting = waitingGold > 0 || waitingExp > 0 || waitingItems->Count() > 0;
    gate.Push(IPublicClient::RedPointData, RedPointEnum::PointType::MainLine_ZLP_BTN, waiting ? 1 : 0);
}

void MainLineAnswers::OnNewCharacter(DateTime) {
    waitingGold = waitingExp = 0;
    waitingItems = New<RewardSet>();
}

} // namespace game::standin
