#pragma once

#include "base/Dict.h"
#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

namespace game::standin {

/// The player's periods: every row of the period table, whose start and end the server pushes to the player as the
/// clock passes them, from the selection on (`IPlayerClientNet`), with the runs of the row begun by then. The player's
/// logics follow them: the missions' badges are asked anew at each turn.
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
    };
    Dict<int, Followed> periods;
    bool selected = false;
};

} // namespace game::standin
