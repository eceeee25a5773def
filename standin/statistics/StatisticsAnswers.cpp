#include "standin/statistics/StatisticsAnswers.h"

#include "framework/time/Clock.h"
#include "records/statistics/ConditionActionData.h"
#include "records/statistics/Remote.h"
#include "social/statistics/api/ValueRows.h"
#include "standin/server/Calendar.h"
#include "standin/server/GameServer.h"
#include "tables/CellLists.h"

#include <algorithm>

namespace game::standin {

using namespace statistics;
using StatisticsEnum::StatisticsType;

namespace {

// The kinds of condition, by the "mainkey" column.
constexpr int FromStatistics = 1000;
constexpr int PlayerLevel = 1008;

} // namespace

StatisticsAnswers::StatisticsAnswers(GameServer& server) : Answers(server) {
    WorkOutPeriods();
    gate.On(IStatisticsServer::AddStatisticsData,
            [this](int statisticsID, int64_t count) { Report(statisticsID, count); });
}

void StatisticsAnswers::OnTableSet(const std::string& name) {
    if (name == "statistics" || name == "Achievement_condition" || name == "period")
        WorkOutPeriods();
}

void StatisticsAnswers::WorkOutPeriods() {
    Dict<int, PeriodSchedule> worked;
    const auto take = [&](int period) {
        if (!worked.ContainsKey(period))
            if (const std::optional<PeriodSchedule> schedule = PeriodSchedule::Of(server, period))
                worked.Add(period, *schedule);
    };
    const SampleTable& counters = server.Table("statistics");
    for (const int counter : counters.ids())
        take(counters.Int(counter, "period"));
    const SampleTable& conditions = server.Table("Achievement_condition");
    for (const int condition : conditions.ids())
        take(conditions.Int(condition, "period_id"));
    periods = std::move(worked);
}

bool StatisticsAnswers::PeriodRuns(int period, DateTime at) const {
    const PeriodSchedule* schedule = periods.Find(period);
    return !schedule || schedule->IsOpen(at);
}

void StatisticsAnswers::BeforeSelection() {
    // The saved counters go out with the record, so they are counted before it and need no push.
    const DateTime now = Clock::Current().LocalNow();
    if (!madeDayCounted) {
        madeDayCounted = true;
        CountMadeDay(now);
    }
    CountLoginDay(now, false);
}

void StatisticsAnswers::CountMadeDay(DateTime now) {
    // The player logged in on the day on which it was made, as its days in a row count that day: in each counter that
    // ran then and has not started again since.
    const DateTime made = server.player->baseInfo->createTime;
    if (made > now)
        return;
    const SampleTable& rows = server.Table("statistics");
    List<int> since;
    for (const int counter : rows.ids())
        if (!server.Refreshes(rows.Int(counter, "refresh"), made, now))
            since.Add(counter);
    CountLoginDay(made, false, since);
}

void StatisticsAnswers::OnNewDay(DateTime today) {
    CountLoginDay(server.Telling(), true);
}

void StatisticsAnswers::OnRefresh(int refreshId) {
    // Only the counters that the statistics table refreshes with that row; others count on across days.
    const SampleTable& rows = server.Table("statistics");
    List<int> started;
    for (const int counter : rows.ids()) {
        if (rows.Int(counter, "refresh") != refreshId)
            continue;
        started.Add(counter);
        loginDayCounted.Remove(counter);
        // Gone, so that a counter of the most or the least takes its next value as its first.
        const Ref<StatisticsItemData>* held = db->allStatistics.Find(static_cast<uint32_t>(counter));
        const bool shown = held && *held && (*held)->count != 0;
        db->allStatistics.Remove(static_cast<uint32_t>(counter));
        if (shown)
            gate.Push(IStatisticsClient::ChangeStatisticsData, counter, int64_t{0});
    }
    // The player is in the game on the day on which a week of login days starts again, unless the clock leapt past
    // that day, which is then a day unplayed.
    if (server.Telling().date() == Clock::Current().LocalNow().date())
        CountLoginDay(server.Telling(), true, started);
}

int64_t& StatisticsAnswers::Count(int statisticsID) {
    Ref<StatisticsItemData>& counter = db->allStatistics.GetOrAdd(static_cast<uint32_t>(statisticsID));
    if (!counter) {
        counter = New<StatisticsItemData>();
        counter->statisticsID = statisticsID;
    }
    return counter->count;
}

void StatisticsAnswers::Add(int statisticsID, int64_t count) {
    gate.Push(IStatisticsClient::ChangeStatisticsData, statisticsID, Count(statisticsID) += count);
}

void StatisticsAnswers::Counted(Kind kind, int64_t count) {
    const int number = ToNumber(kind);
    if (count <= 0 || ClientCounts(number))
        return;
    const SampleTable& rows = server.Table("statistics");
    const DateTime now = Clock::Current().LocalNow();
    for (const int counter : rows.ids())
        if (rows.Int(counter, "mainkey") == number && CounterRuns(counter, now))
            Take(counter, count, true);
}

void StatisticsAnswers::Report(int statisticsID, int64_t count) {
    const SampleTable& rows = server.Table("statistics");
    if (!rows.HasRow(statisticsID) || !ClientCounts(rows.Int(statisticsID, "mainkey")))
        return;
    if (count < 1 || count > ReportedAtOnce || !CounterRuns(statisticsID, Clock::Current().LocalNow()))
        return;
    Take(statisticsID, count, true);
}

void StatisticsAnswers::Take(int statisticsID, int64_t count, bool push) {
    const bool counted = db->allStatistics.Find(static_cast<uint32_t>(statisticsID)) != nullptr;
    int64_t& total = Count(statisticsID);
    // A counter of the most or the least keeps its first value as it is.
    switch (StatisticsType{server.Table("statistics").Int(statisticsID, "statisticsType")}) {
    case StatisticsType::Max:
        total = counted ? std::max(total, count) : count;
        break;
    case StatisticsType::Min:
        total = counted ? std::min(total, count) : count;
        break;
    default:
        total += count;
        break;
    }
    if (push)
        gate.Push(IStatisticsClient::ChangeStatisticsData, statisticsID, total);
}

void StatisticsAnswers::CountLoginDay(DateTime at, bool push, std::optional<List<int>> only) {
    const SampleTable& rows = server.Table("statistics");
    const DateTime day = at.date();
    for (const int counter : only ? *only : rows.ids()) {
        if (rows.Int(counter, "mainkey") != ToNumber(Kind::LoginDayNum) || !CounterRuns(counter, at))
            continue;
        // A day counts once; a clock set back counts no day again.
        if (const DateTime* last = loginDayCounted.Find(counter); last && *last >= day)
            continue;
        loginDayCounted.Set(counter, day);
        Take(counter, 1, push);
    }
}

bool StatisticsAnswers::ClientCounts(int kind) const {
    const SampleTable& values = server.Table("value");
    const std::string listed = values.HasRow(rows::clientConditionTypes)
                                   ? values.Text(rows::clientConditionTypes, "value")
                                   : std::string(rows::ClientConditionTypesOtherwise);
    return !listed.empty() && CommonUtils::SplitArrayInt(listed, '#').Contains(kind);
}

bool StatisticsAnswers::CounterRuns(int statisticsID, DateTime at) const {
    const SampleTable& counters = server.Table("statistics");
    if (!counters.HasRow(statisticsID))
        return false;
    return PeriodRuns(counters.Int(statisticsID, "period"), at);
}

bool StatisticsAnswers::Finished(int conditionId) const {
    const SampleTable& rows = server.Table("Achievement_condition");
    if (!Running(conditionId))
        return false;
    int64_t value = 0;
    switch (rows.Int(conditionId, "mainkey")) {
    case FromStatistics: {
        const Ref<StatisticsItemData>* counter =
            db->allStatistics.Find(static_cast<uint32_t>(rows.Int(conditionId, "subkey1")));
        value = counter && *counter ? (*counter)->count : 0;
        break;
    }
    case PlayerLevel:
        value = server.player->baseInfo->level;
        break;
    default:
        break;
    }
    // By the row's comparison, as the client judges it; a code without one is never met.
    return ConditionValueFuncData(ConditionValueType{rows.Int(conditionId, "count_type")},
                                  rows.Int(conditionId, "count_exact"))
        .Check(value);
}

bool StatisticsAnswers::Running(int conditionId) const {
    const SampleTable& rows = server.Table("Achievement_condition");
    if (!rows.HasRow(conditionId))
        return false;
    if (rows.Int(conditionId, "mainkey") == FromStatistics)
        return CounterRuns(rows.Int(conditionId, "subkey1"), Clock::Current().LocalNow());
    return PeriodRuns(rows.Int(conditionId, "period_id"), Clock::Current().LocalNow());
}

} // namespace game::standin
