#include "standin/statistics/StatisticsAnswers.h"

#include "records/statistics/Remote.h"

namespace game::standin {

using namespace statistics;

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

} // namespace game::standin
