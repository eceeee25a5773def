#pragma once

#include "base/List.h"
#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

#include <map>

namespace game::standin {

/// The player's periods: every row of the period table, whose start and end the server pushes to the player as the
/// clock passes them, from the selection on (`IPlayerClientNet`), each start with the runs of the row begun since the
/// selection, as the client's own timer counts them. The player's logics follow them: the missions' badges are asked
/// anew at each turn.
class PlayerPeriods final : public Answers {
public:
    explicit PlayerPeriods(GameServer& server);

    void PushOnSelection() override;
    void OnTableSet(const std::string& name) override;

private:
    /// Reads every row of the period table once.
    void WorkOutPeriods();
    void Follow();
    /// Follows the row at that place of the table, and keeps it waiting for its next turn.
    void FollowRow(int index, DateTime now);
    /// FollowRow, where a failure stops only that row: it is not asked again until the table or the selection is.
    void GuardedFollow(int index, DateTime now);

    struct Followed {
        int id = 0;
        std::optional<PeriodSchedule> schedule;
        PeriodTurns turns;
        /// The starts told since the selection.
        int started = 0;
    };
    /// In table order.
    List<Followed> periods;
    /// The rows by when their next turn may fall: a poll asks only those that are due, so that it costs as little
    /// with many rows as with few.
    std::multimap<DateTime, int> due;
    bool selected = false;
};

} // namespace game::standin
