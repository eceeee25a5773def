/*
 * Judges whether a growth target is reached and pays its reward once. A fetch asks IsComplete,
 * which reads the target's row and tests the player, the other answers or the calendar by its
 * con_type. Periods close again, so each poll moves the targets whose period is open from
 * periodsToWatch to periodsSeen, where they stay reached.
 */
#include "standin/growth_target/GrowthTargetAnswers.h"

#include "base/Text.h"
#include "framework/time/Clock.h"
#include "records/growth_target/Remote.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/Calendar.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tables/CellLists.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace game::standin {

using namespace growth_target;

namespace {

constexpr Guid GrowthTargetLogicId{"1A858429-392B-4341-BE04-E13099E81B8C"};

// The kinds of target, by their condition column.
constexpr int LevelTarget = 1;
constexpr int MainLineTarget = 2;
constexpr int PeriodTarget = 3;
constexpr int OracleTarget = 4;
constexpr int CreateDayTarget = 5;
constexpr int StatisticsTarget = 6;

} // namespace

GrowthTargetAnswers::GrowthTargetAnswers(GameServer& server)
    : Answers(server), db(Save<GrowthTargetPublicDatas>(GrowthTargetLogicId)) {
    gate.On(IGrowthTargetServer::RequestFatchReward, [this](int id) {
        // A target pays once, and only once it is reached.
        if (!IsComplete(id) || db->fatchRewardDic.ContainsKey(id))
            return false;
        const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
        const List<Reward> given = rewards->RewardsAtTurn(this->server.Table("Growthtarget").Int(id, "rewardID"));
        // Asked before anything is written, so a reward without room leaves the target unfetched
        // and it can be asked for again.
        if (!rewards->Fits(given))
            return false;
        db->fatchRewardDic.Set(id, true);
        rewards->Grant(given);
        return true;
    });
    gate.On(IGrowthTargetServer::RequestEnterPage, [this](int id) {
        db->enterPageDic.TryAdd(id, true);
        return true;
    });
    WorkOutWatch();
    gate.onPoll.Add(this, [this] { WatchPeriods(); });
}

void GrowthTargetAnswers::OnTableSet(const std::string& name) {
    if (name == "Growthtarget" || name == "period")
        WorkOutWatch();
}

// Starts the list afresh but leaves periodsSeen alone, so a target once seen open stays reached
// whatever the new tables say.
void GrowthTargetAnswers::WorkOutWatch() {
    periodsToWatch.Clear();
    const SampleTable& targets = server.Table("Growthtarget");
    for (const int id : targets.ids())
        if (targets.Int(id, "con_type") == PeriodTarget && !periodsSeen.Contains(id))
            periodsToWatch.Add({id, PeriodSchedule::Of(server, std::atoi(targets.Text(id, "con_para").c_str()))});
}

bool GrowthTargetAnswers::IsComplete(int id) const {
    const SampleTable& targets = server.Table("Growthtarget");
    if (!targets.HasRow(id))
        return false;
    const int parameter = std::atoi(targets.Text(id, "con_para").c_str());
    const auto& me = server.player->baseInfo;
    switch (targets.Int(id, "con_type")) {
    case LevelTarget:
        return me->level >= parameter;
    case MainLineTarget:
        return server.Get<MainLineAnswers>()->Passed(parameter);
    case PeriodTarget:
        // The direct look at the calendar covers a period that has opened since the last poll.
        return periodsSeen.Contains(id) || IsPeriodOpen(server, parameter, Clock::Current().LocalNow());
    case OracleTarget:
        return server.Get<OracleAnswers>()->db->throughStages.ContainsKey(parameter);
    // With parameter 3, an account made on 10 March at 15:00 gives 12 March at 15:00, cut below to
    // 12 March at 00:00. A parameter under 1 counts as 1.
    case CreateDayTarget: {
        // Day 1 is the day the account was made; each later day begins at midnight.
        const DateTime made = me->createTime.AddDays(std::max(parameter, 1) - 1);
        return Clock::Current().LocalNow() >= DateTime(made.year(), made.month(), made.day());
    }
    case StatisticsTarget: {
        const Ref<StatisticsAnswers> counters = server.Get<StatisticsAnswers>();
        // The cell is a list here: "3#5" needs both 3 and 5 finished, so one unfinished condition
        // is enough to refuse.
        return !CommonUtils::SplitArrayInt(targets.Text(id, "con_para"), '#').Exists([&](int condition) {
            return !counters->Finished(condition);
        });
    }
    default:
        return false;
    }
}

void GrowthTargetAnswers::WatchPeriods() {
    if (periodsToWatch.IsEmpty())
        return;
    const DateTime now = Clock::Current().LocalNow();
    // The test also does the move: a target is noted in periodsSeen just as it leaves the list.
    // One without a period stays and is passed over at each poll.
    periodsToWatch.RemoveAll([&](const Watched& target) {
        if (!target.period || !target.period->IsOpen(now))
            return false;
        periodsSeen.Add(target.id);
        return true;
    });
}

} // namespace game::standin
