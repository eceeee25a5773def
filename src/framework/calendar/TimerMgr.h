#pragma once

#include "base/Dict.h"
#include "framework/calendar/Timers.h"
#include "framework/collections/PriorityQueue.h"
#include "framework/entity/SingletonComponant.h"

namespace game {

struct OncePeriodTime {
    TimeInfo start;
    TimeInfo end;
};

/// Owns the calendar timers. Once started, it evaluates them whenever the clock's whole second has changed, and carries
/// out their stops and starts in the order in which they fell due, stops first.
class TimerMgr : public SingletonComponant<TimerMgr>, public IUpdate {
public:
    /// Also points the waiting timers at the periods of that time, which they were made before the clock was aligned
    /// with the server's.
    void Start(const TimeInfo& lastTime);
    /// None before Start.
    const std::optional<TimeInfo>& lastProcessTime() const { return m_lastTime; }

    // A new timer joins the next evaluation. `keep` and `interval` are seconds.
    Ref<LoopPeriodTimer> CreatePeriodTimer(const t_loop_time_point& point, int64_t keep, int64_t interval);
    Ref<LoopPeriodWeekTimer> CreatePeriodWeekTimer(const t_week_point& point, int64_t keep, int64_t interval);
    Ref<Calculagraph> CreateCalculagraph(const TimeInfo& start, int64_t keep, int64_t interval);

    /// The next free id.
    int ProductID();
    Ref<TimerBase> GetTimerByID(int id) const;
    /// Takes effect at the end of an evaluation. A null or unknown timer is ignored.
    void DistroyTimer(const Ref<TimerBase>& timer);

    /// The first window, or the one `offsetStartTimes` after it, in which all the timers are open together. When there
    /// is none, gives false and a period that starts and ends at `cur`.
    static bool CalculateTimerGroup(OncePeriodTime& period, const List<Ref<TimerBase>>& timers, const TimeInfo& cur,
                                    int offsetStartTimes);

    void Update(const FrameTimer& ft) override;

private:
    struct ToDoInfo {
        /// The earlier one ranks higher, and at equal times a stop.
        bool operator<(const ToDoInfo& other) const {
            return std::pair(other.do_time, other.todo) < std::pair(do_time, todo);
        }

        TimerBase::eToDO todo;
        double do_time;
        Ref<TimerBase> timer;
        TimeInfo cur;
    };

    void OnDestroy() override;

    template <class Timer, class Point>
    Ref<Timer> CreateTimer(const Point& point, int64_t keep, int64_t interval);
    void AdmitNewTimers();
    void Decide(const Ref<TimerBase>& timer, const TimeInfo& cur);
    void DestroyListedTimers();

    Dict<int, Ref<TimerBase>> m_Timers;
    Dict<int, Ref<TimerBase>> m_TimersTemp;
    List<int> m_WillDistroyTimer;
    PriorityQueue<ToDoInfo> toDoUpdates;
    std::optional<TimeInfo> m_lastTime;
    int m_last_use_id = 0;
};

} // namespace game
