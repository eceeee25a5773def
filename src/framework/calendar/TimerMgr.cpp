/*
 * Makes the calendar timers and drives them from the frame update. New timers wait in m_TimersTemp
 * and unwanted ones are only listed by id, so m_Timers does not change while Update walks it and
 * listeners run. A pass admits the new timers, asks them what is due, carries out the queued stops
 * and starts by due time, and finally destroys the listed timers. Separately, CalculateTimerGroup
 * searches for windows in which several timers are open together, using only their calculated
 * periods.
 */
#include "framework/calendar/TimerMgr.h"

#include "framework/time/TimeMgr.h"

namespace game {

namespace {

/// Walks the periods of several timers side by side, looking for the stretches they share.
class CommonWindows {
public:
    CommonWindows(const List<Ref<TimerBase>>& timers, const TimeInfo& cur) : cur(cur) {
        // A timer given twice, judged by its id, counts once.
        for (const Ref<TimerBase>& timer : timers)
            if (!candidates.Exists([&](const Candidate& known) { return known.timer->id() == timer->id(); }))
                candidates.Add(CandidateOf(timer, 0));
    }

    /// The latest start and the earliest end of the current periods.
    OncePeriodTime Overlap() const {
        // Needs at least one candidate. Windows 10 to 20 and 15 to 30 give 15 to 20; 10 to 20 and
        // 25 to 30 give 25 to 20, and that reversed order tells Intersect that they do not meet.
        OncePeriodTime overlap = candidates.First().window;
        for (const Candidate& candidate : candidates) {
            if (candidate.window.start.totalMillisecond > overlap.start.totalMillisecond)
                overlap.start = candidate.window.start;
            if (candidate.window.end.totalMillisecond < overlap.end.totalMillisecond)
                overlap.end = candidate.window.end;
        }
        return overlap;
    }

    bool Intersect() const {
        const OncePeriodTime overlap = Overlap();
        // Windows that merely touch share no time and do not count.
        return overlap.start.totalMillisecond < overlap.end.totalMillisecond;
    }

    bool MoveToNextIntersection() {
        // The search advances before it tests, so a window already found is left behind. The bound
        // ends it after 999 advances for patterns that never meet.
        constexpr int MaxAdvances = 1000;
        for (int advances = 1; advances < MaxAdvances && Advance(); ++advances)
            if (Intersect())
                return true;
        return false;
    }

private:
    struct Candidate {
        Ref<TimerBase> timer;
        int offset;
        OncePeriodTime window;
    };

    Candidate CandidateOf(const Ref<TimerBase>& timer, int offset) const {
        const TimeInfo start = timer->CalculateBeginTime(cur, offset);
        return {timer, offset, {start, start.AddSeconds(timer->keepTime)}};
    }

    /// Moves on those that end first. False when one of them has no further period.
    bool Advance() {
        // Taken before the loop, because each move changes the overlap. The window that ends first
        // can meet nothing later, while the others may still meet its successor: of 0 to 100 and
        // 10 to 20, only the second moves on.
        const TimeInfo earliestEnd = Overlap().end;
        for (Candidate& candidate : candidates) {
            if (candidate.window.end.totalMillisecond != earliestEnd.totalMillisecond)
                continue;
            const Candidate before = std::exchange(candidate, CandidateOf(candidate.timer, candidate.offset + 1));
            // A Calculagraph ignores the offset and gives the same start again, which ends the
            // search.
            if (candidate.window.start == before.window.start)
                return false;
        }
        return true;
    }

    const TimeInfo cur;
    List<Candidate> candidates;
};

} // namespace

template <class Timer, class Point>
Ref<Timer> TimerMgr::CreateTimer(const Point& point, int64_t keep, int64_t interval) {
    const auto timer = New<Timer>(this, ProductID(), point, TimeMgr::singleton()->curTime(), keep, interval);
    // Not added to m_Timers directly, because a tick's listener may make a timer while Update
    // walks that table.
    m_TimersTemp.Add(timer->id(), timer);
    return timer;
}

Ref<LoopPeriodTimer> TimerMgr::CreatePeriodTimer(const t_loop_time_point& point, int64_t keep, int64_t interval) {
    return CreateTimer<LoopPeriodTimer>(point, keep, interval);
}

Ref<LoopPeriodWeekTimer> TimerMgr::CreatePeriodWeekTimer(const t_week_point& point, int64_t keep, int64_t interval) {
    return CreateTimer<LoopPeriodWeekTimer>(point, keep, interval);
}

Ref<Calculagraph> TimerMgr::CreateCalculagraph(const TimeInfo& start, int64_t keep, int64_t interval) {
    return CreateTimer<Calculagraph>(start, keep, interval);
}

void TimerMgr::Start(const TimeInfo& lastTime) {
    // Until this is set, Update does nothing. Timers that are already running keep their period.
    m_lastTime = lastTime;
    // The tables make the timers as they load, on the device's clock, which may be hours or days from the server's.
    for (const Dict<int, Ref<TimerBase>>* timers : {&m_Timers, &m_TimersTemp})
        for (const auto& [id, timer] : *timers)
            if (timer->state() == eTimerState::eWait)
                timer->MoveTo(lastTime);
}

// Ids count up from 1 and go on from 0 after INT32_MAX, skipping those held in either table.
int TimerMgr::ProductID() {
    do
        m_last_use_id = m_last_use_id == INT32_MAX ? 0 : m_last_use_id + 1;
    while (GetTimerByID(m_last_use_id));
    return m_last_use_id;
}

Ref<TimerBase> TimerMgr::GetTimerByID(int id) const {
    return m_Timers.Get(id, m_TimersTemp.Get(id));
}

void TimerMgr::DistroyTimer(const Ref<TimerBase>& timer) {
    // A timer listed twice is destroyed once, since its second entry finds nothing in m_Timers.
    if (timer && GetTimerByID(timer->id()))
        m_WillDistroyTimer.Add(timer->id());
}

bool TimerMgr::CalculateTimerGroup(OncePeriodTime& period, const List<Ref<TimerBase>>& timers, const TimeInfo& cur,
                                   int offsetStartTimes) {
    // A single timer needs no search, and its offset, even a negative one, goes straight to
    // CalculateBeginTime. For a group, a negative offset works like 0.
    if (timers.Count() == 1) {
        const TimeInfo start = timers[0]->CalculateBeginTime(cur, offsetStartTimes);
        period = {start, start.AddSeconds(timers[0]->keepTime)};
        return true;
    }
    CommonWindows windows(timers, cur);
    bool found = !timers.IsEmpty() && (windows.Intersect() || windows.MoveToNextIntersection());
    // With shared windows 10 to 20 and 30 to 40, an offset of 1 skips the first and gives 30 to
    // 40.
    for (int skipped = 0; found && skipped < offsetStartTimes; ++skipped)
        found = windows.MoveToNextIntersection();
    period = found ? windows.Overlap() : OncePeriodTime{cur, cur};
    return found;
}

void TimerMgr::Update(const FrameTimer& ft) {
    // Compares for inequality, so a clock that was set back is evaluated too.
    if (!m_lastTime || m_lastTime->totalSecondL == ft.t.totalSecondL)
        return;
    AdmitNewTimers();
    // Timers are asked before the queued decisions are carried out, so a dependent timer normally
    // follows its dependency one evaluation later.
    for (const auto& [id, timer] : m_Timers) {
        if (timer->state() == eTimerState::eDestroy)
            m_WillDistroyTimer.Add(id);
        else
            Decide(timer, ft.t);
    }
    // Say a timer open daily from 5:00 to 6:00 is suspended while running and wakes at 5:10 the
    // next day. Its stop, due at 6:00, is carried out first; Decide then queues the start due at
    // 5:00 today, and the same loop handles that as well.
    while (toDoUpdates.Count() > 0) {
        const ToDoInfo next = toDoUpdates.Pop();
        next.timer->Do(next.todo, next.cur);
        // After a suspension, the end of one period and the begin of the next may both have passed.
        if (next.timer->keepTime >= 1)
            Decide(next.timer, ft.t);
    }
    DestroyListedTimers();
    // Set last, so that a pass broken off by an exception still counts as not made.
    m_lastTime = ft.t;
}

void TimerMgr::AdmitNewTimers() {
    for (const auto& [id, timer] : m_TimersTemp)
        m_Timers.Set(id, timer);
    if (!m_TimersTemp.IsEmpty())
        m_TimersTemp.Clear();
}

void TimerMgr::Decide(const Ref<TimerBase>& timer, const TimeInfo& cur) {
    const TimerBase::Decision decision = timer->UpdateImp(cur);
    if (decision.todo != TimerBase::eToDO::Null)
        toDoUpdates.Push({decision.todo, decision.time.totalSecondD, timer, cur});
}

void TimerMgr::DestroyListedTimers() {
    // By index, since a listener may list more. A timer made during this evaluation stays listed for the next.
    for (int i = 0; i < m_WillDistroyTimer.Count(); ++i) {
        if (const Ref<TimerBase> timer = m_Timers.Get(m_WillDistroyTimer[i])) {
            // Destroyed before it leaves the table, so its onDestroy listeners can still find it
            // by id.
            timer->Destroy();
            m_Timers.Remove(timer->id());
        }
    }
    m_WillDistroyTimer.RemoveAll([this](int id) { return !m_TimersTemp.ContainsKey(id); });
}

void TimerMgr::OnDestroy() {
    SingletonComponant::OnDestroy();
    // Timers that never joined an evaluation are admitted first, so they are destroyed with the
    // rest.
    AdmitNewTimers();
    DestroyListedTimers();
    // The table is emptied before the loop, so listeners cannot alter what it walks.
    for (const auto& [id, timer] : std::exchange(m_Timers, {}))
        timer->Destroy();
}

} // namespace game
