#pragma once

#include "base/DateTime.h"
#include "records/statistics/Enums.h"
#include "records/statistics/StatisticsDatas.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

#include <optional>

namespace game::standin {

/// Keeps the player's counters, by the ids of the statistics table. They start at 0. The conditions of the game are
/// judged by them.
///
/// The server counts what the player does, in every counter of the kind whose period runs, and pushes each new total:
/// the fights won, where the battles decide one (BattleAnswers::Fight), the summons, where a draw gives its cards
/// (SummonAnswers), and the days of login, which it counts itself: a day counts once in each counter, on the player's
/// first selection of it or as the player plays into it, and so does the day on which the player was made, as the days
/// in a row of the profile count it. Of the kinds that the value table leaves to the client, it
/// takes the client's word, one event at a time. A counter starts again at 0 at the times of its refresh row; a counter
/// of login days then counts the day on which it starts again, which the player is playing.
class StatisticsAnswers final : public Answers {
public:
    using Kind = statistics::StatisticsEnum::eConditionType;
    /// What a report of the client may add at once: it reports each event as it happens.
    static constexpr int64_t ReportedAtOnce = 1;

    explicit StatisticsAnswers(GameServer& server);

    /// The day of the selection is a day of login, in the counters that the record of the selection carries.
    void BeforeSelection() override;
    /// A day played into is a day of login too.
    void OnNewDay(DateTime today) override;
    /// The counters of that refresh row start again at 0.
    void OnRefresh(int refreshId) override;
    /// The periods of the counters and the conditions are worked out again when their tables or the period table is
    /// set.
    void OnTableSet(const std::string& name) override;

    /// The saved counter, for the next selection.
    int64_t& Count(int statisticsID);
    /// Adds to a counter whatever its kind or period, and pushes the new total; for the tests, which arrange what the
    /// player has done.
    void Add(int statisticsID, int64_t count = 1);
    /// The player did `count` of something of that kind: every counter of the kind whose period runs takes it, by its
    /// row's way of counting, and pushes its new total. A kind that the client reports is left to its report.
    void Counted(Kind kind, int64_t count = 1);
    /// Whether the condition of that "Achievement_condition" row is met, by a counter or the player's level against
    /// its target by the row's comparison; a kind that the stand-in keeps no record of counts 0. False for an unknown
    /// row, and for one that does not run.
    bool Finished(int conditionId) const;
    /// Whether the condition runs now: while its period does (the counter's, for a condition on a counter), always
    /// for one whose period the period table lacks. False for an unknown row or counter.
    bool Running(int conditionId) const;
    /// Whether the counter of that statistics row counts at `at`: while its period runs, always for one whose period
    /// the period table lacks. False for an unknown row.
    bool CounterRuns(int statisticsID, DateTime at) const;
    /// Whether the value table leaves that kind to the client to count.
    bool ClientCounts(int kind) const;

private:
    /// Reads once the periods that the counters and the conditions name, of those that the period table has.
    void WorkOutPeriods();
    /// Whether that period runs at `at`; always for one that the period table lacks.
    bool PeriodRuns(int period, DateTime at) const;
    /// The client's report of a kind that it counts; any other, or more at once, is not taken.
    void Report(int statisticsID, int64_t count);
    /// Takes `count` into the counter, by its row's way of counting; pushes the new total when asked.
    void Take(int statisticsID, int64_t count, bool push);
    /// Counts the day of `at` in each running counter of login days (of those given, when given) that has not counted
    /// it yet.
    void CountLoginDay(DateTime at, bool push, std::optional<List<int>> only = {});
    /// Counts the day on which the player was made, before its first selection at `now`, where no refresh of a
    /// counter's row has fallen since.
    void CountMadeDay(DateTime now);

    const Ref<statistics::StatisticsDatas> db = Save<statistics::StatisticsDatas>(statistics::StatisticsLogicId);
    /// The last day that each counter of login days counted, by statistics id; none since it started again.
    Dict<int, DateTime> loginDayCounted;
    /// The periods that the counters and the conditions name, by id, of those that the period table has.
    Dict<int, PeriodSchedule> periods;
    /// Whether the day on which the player was made has been counted, at the first selection.
    bool madeDayCounted = false;
};

} // namespace game::standin
