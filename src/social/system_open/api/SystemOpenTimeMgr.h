#pragma once

// The client's own run of the timed openings, which are the same for every player. Each run of the rotation's period is
// one step of the dispark table, which names the systems that open in it; a system may have a period of its own too.
// The server sends the state at login, and from then on this manager advances it by the period timers.
//
// The server also tells each player of their windows (ISystemOpenPublicLogic::IsSystemOpenTimeStart). The two answers
// may differ, and each caller chooses one.

#include "base/Event.h"
#include "framework/Singleton.h"
#include "records/system_open/SystemOpenData.h"
#include "social/system_open/api/WeekRoundTimeData.h"

#include <optional>

namespace game::system_open {

class SystemOpenTimeMgr final : public Singleton<SystemOpenTimeMgr> {
public:
    /// Takes the server's state. Nothing runs before `systemOpenTime`.
    void Start(const Ref<SystemOpenTimeConfig>& data);

    /// Whether the system's window runs; false until the state has arrived.
    bool isTimeStart(int sys_id) const { return config && config->isTimeStart(sys_id); }
    WeekRoundTimeData GetWeekRoundTimeData(int menuID) const { return GetWindow(menuID, isTimeStart(menuID)); }
    /// The same, for a caller who knows by other means whether the window has started.
    WeekRoundTimeData GetWindow(int menuID, bool started) const;

    /// When the zone opened, which the rotation counts from.
    DateTime systemOpenTime();
    /// Null until the state has arrived.
    const Ref<SystemOpenTimeConfig>& data() const { return config; }
    /// Whether this manager has started the current step, whatever the server's state says.
    bool hasStart() const { return stepRuns; }

    /// A restart is of a window that was running already, as at login.
    Event<int /*system_id*/, int /*openCount*/, bool /*isReStart*/> onSystemTimeStart;
    Event<int /*system_id*/> onSystemTimeEnd;
    // The steps of the rotation.
    Event<const Ref<SystemOpenTimeConfig>&, bool /*isReStart*/> onTimeStart;
    Event<> onTimeEnd;

private:
    void FollowPeriods();
    void OnZoneOpened();
    void OnPeriodStart(int period_id, bool isReStart, int count);
    void OnPeriodEnd(int period_id);

    void TimerStart(int count);
    void TimerEnd();
    void CalcualteDisParkID(int count);
    void TryStartSystem(SystemTimeInfo& info);
    void TryEndSystem(SystemTimeInfo& info);

    Ref<SystemOpenTimeConfig> config;
    std::optional<DateTime> _systemOpenTime;
    bool stepRuns = false;
    bool followsPeriods = false;
};

} // namespace game::system_open
