#include "standin/system_open/PlayerPeriods.h"

#include "framework/time/Clock.h"
#include "records/player/Remote.h"

namespace game::standin {

PlayerPeriods::PlayerPeriods(GameServer& server) : Answers(server) {
    WorkOutPeriods();
    gate.onPoll.Add(this, [this] { Follow(); });
}

void PlayerPeriods::PushOnSelection() {
    // The client's calendar starts from what runs at its login; the turns after it are pushed.
    selected = true;
    const DateTime now = Clock::Current().LocalNow();
    for (auto& [id, period] : periods) {
        period.turns = {};
        period.turns.Follow(period.schedule, now);
        period.started = 0;
    }
}

void PlayerPeriods::OnTableSet(const std::string& name) {
    if (name == "period") {
        WorkOutPeriods();
        if (selected)
            PushOnSelection();
    }
}

void PlayerPeriods::WorkOutPeriods() {
    periods.Clear();
    for (const int id : server.Table("period").ids())
        periods.Add(id, {.schedule = PeriodSchedule::Of(server, id)});
}

void PlayerPeriods::Follow() {
    if (!selected)
        return;
    const DateTime now = Clock::Current().LocalNow();
    for (auto& [id, period] : periods) {
        const PeriodTurns::Turn turn = period.turns.Follow(period.schedule, now);
        if (turn.ended)
            gate.Push(IPlayerClientNet::PeriodEnd, id);
        if (turn.started)
            gate.Push(IPlayerClientNet::PeriodStart, id, ++period.started);
    }
}

} // namespace game::standin
