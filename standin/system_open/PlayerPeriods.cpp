#include "standin/system_open/PlayerPeriods.h"

#include "base/Log.h"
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
    due.clear();
    for (int index = 0; index < periods.Count(); ++index) {
        Followed& period = periods[index];
        period.turns = {};
        period.started = 0;
        GuardedFollow(index, now);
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
    due.clear();
    const DateTime now = Clock::Current().LocalNow();
    for (const int id : server.Table("period").ids())
        gate.Guarded("stand-in period row", [&] {
            // A row that names no time has no timer in the client, and none here: told once, it is left out.
            if (const std::optional<std::string> fault = PeriodSchedule::Fault(server, id, now)) {
                console::Error(*fault);
                return;
            }
            periods.Add({.id = id, .schedule = PeriodSchedule::Of(server, id)});
        });
}

void PlayerPeriods::Follow() {
    if (!selected || due.empty())
        return;
    const DateTime now = Clock::Current().LocalNow();
    if (now < due.begin()->first)
        return;
    // What fell due by now, told in table order.
    List<int> asked;
    while (!due.empty() && due.begin()->first <= now) {
        asked.Add(due.begin()->second);
        due.erase(due.begin());
    }
    asked.Sort([](int a, int b) { return a < b; });
    for (const int index : asked)
        GuardedFollow(index, now);
}

void PlayerPeriods::GuardedFollow(int index, DateTime now) {
    // A row whose follow fails is told once and followed no more, and stops no other.
    gate.Guarded("stand-in period row", [&] { FollowRow(index, now); });
}

void PlayerPeriods::FollowRow(int index, DateTime now) {
    Followed& period = periods[index];
    const PeriodTurns::Turn turn = period.turns.Follow(period.schedule, now);
    if (turn.ended)
        gate.Push(IPlayerClientNet::PeriodEnd, period.id);
    if (turn.started)
        gate.Push(IPlayerClientNet::PeriodStart, period.id, ++period.started);
    if (const std::optional<DateTime> next = period.turns.due())
        due.emplace(*next, index);
}

} // namespace game::standin
