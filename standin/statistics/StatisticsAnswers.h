#pragma once

#include "records/statistics/StatisticsDatas.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Keeps the player's counters, by the ids of the statistics table. They start at 0.
class StatisticsAnswers final : public Answers {
public:
    explicit StatisticsAnswers(GameServer& server);

    /// The saved counter, for the next selection.
    int64_t& Count(int statisticsID);
    /// Counts something, and pushes the new total.
    void Add(int statisticsID, int64_t count = 1);

private:
    const Ref<statistics::StatisticsDatas> db = Save<statistics::StatisticsDatas>(statistics::StatisticsLogicId);
};

} // namespace game::standin
