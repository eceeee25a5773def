#pragma once

#include "base/Dict.h"
#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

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

    struct Followed {
        std::optional<PeriodSchedule> schedule;
        PeriodTurns turns;
        /// The starts told since the selection.
        int started = 0;
    };
    Dict<int, Followed> periods;
    bool selected = false;
};

} // namespace game::standin
