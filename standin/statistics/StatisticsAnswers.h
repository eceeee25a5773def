#pragma once

#include "records/statistics/StatisticsDatas.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Keeps the player's counters, by the ids of the statistics table. They start at 0. The conditions of the game are
/// judged by them.
class StatisticsAnswers final : public Answers {
public:
    explicit StatisticsAnswers(GameServer& server);

    /// The saved counter, for the next selection.
    int64_t& Count(int statisticsID);
    /// Counts something, and pushes the new total.
    void Add(int statisticsID, int64_t count = 1);
    /// Whether the condition of that "Achievement_condition" row is met, by a counter or the player's level; a kind
    /// that the stand-in keeps no record of counts 0. False for an unknown row, and for one that does not run.
    bool Finished(int conditionId) const;
    /// Whether the condition runs now: while its period does (the counter's, for a condition on a counter), always
    /// for one whose period the period table lacks. False for an unknown row or counter.
    bool Running(int conditionId) const;

private:
    const Ref<statistics::StatisticsDatas> db = Save<statistics::StatisticsDatas>(statistics::StatisticsLogicId);
};

} // namespace game::standin
