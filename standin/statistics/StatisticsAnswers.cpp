#include "standin/statistics/StatisticsAnswers.h"

#include "framework/time/Clock.h"
#include "records/statistics/Remote.h"
#include "standin/server/Calendar.h"
#include "standin/server/GameServer.h"

namespace game::standin {

using namespace statistics;

namespace {

// The kinds of condition, by the "mainkey" column.
constexpr int FromStatistics = 1000;
constexpr int PlayerLevel = 1008;

} // namespace

StatisticsAnswers::StatisticsAnswers(GameServer& server) : Answers(server) {
    gate.On(IStatisticsServer::AddStatisticsData,
            [this](int statisticsID, int64_t count) { Add(statisticsID, count); });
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
    return value >= rows.Int(conditionId, "count_exact");
}

bool StatisticsAnswers::Running(int conditionId) const {
    const SampleTable& rows = server.Table("Achievement_condition");
    if (!rows.HasRow(conditionId))
        return false;
    int period = rows.Int(conditionId, "period_id");
    if (rows.Int(conditionId, "mainkey") == FromStatistics) {
        const SampleTable& counters = server.Table("statistics");
        const int counter = rows.Int(conditionId, "subkey1");
        if (!counters.HasRow(counter))
            return false;
        period = counters.Int(counter, "period");
    }
    return !server.Table("period").HasRow(period) || IsPeriodOpen(server, period, Clock::Current().LocalNow());
}

} // namespace game::standin
